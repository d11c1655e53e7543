/*
 * The command line of the baker, with one subcommand to bake everything and one to preview a
 * sheet. Parsing runs the callback of the chosen subcommand, so the whole work happens inside the
 * call to parse. Mistakes gather in one report, which is printed at the end and has the last word
 * on the exit status.
 */
#include <CLI/CLI.hpp>

#include "bake/BakeArt.h"
#include "bake/BakeAudio.h"
#include "bake/Preview.h"

#ifdef __SANITIZE_ADDRESS__
// Fontconfig, under librsvg, keeps its caches for as long as the process lives.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig";
}
#endif

namespace {

void AddAllCommand(CLI::App& app, bake::Report& report) {
    struct Arguments {
        std::string assets, output, cache, stamp;
    };
    // Shared with the callback, because the parser fills these in after this function has
    // returned.
    const auto arguments = std::make_shared<Arguments>();
    CLI::App* command = app.add_subcommand("all", "Bake whatever has changed");
    command->add_option("assets", arguments->assets, "The folder of sources")
        ->required()
        ->check(CLI::ExistingDirectory);
    command->add_option("output", arguments->output, "The folder to bake into")->required();
    command->add_option("--cache", arguments->cache, "Where renders are kept (default: OUTPUT-cache)")
        ->envname("QUILLO_BAKE_CACHE");
    command->add_option("--stamp", arguments->stamp,
                        "A file to touch after a bake with no mistakes, and to name in a depfile beside it");
    command->callback([arguments, &report] {
        const bake::Path assets = arguments->assets;
        const bake::Path output = arguments->output;
        // Without a cache folder from the option or the environment, an output of build/res gives
        // build/res-cache.
        const bake::Cache cache(arguments->cache.empty() ? arguments->output + "-cache" : arguments->cache, report);
        bake::BakeArt(assets / "art", output / "art", cache, report);
        bake::BakeAudio(assets, output / "audio", cache, report);
        // After a mistake the stamp keeps its old time, so a build that watches it still sees the
        // bake as due.
        if (!arguments->stamp.empty() && report.Mistakes().empty()) {
            bake::WriteStamp(arguments->stamp, {assets / "art", assets / "music", assets / "sounds"});
        }
    });
}

void AddPreviewCommand(CLI::App& app, bake::Report& report) {
    struct Arguments {
        std::string sheet, png;
        bake::PreviewOptions options;
    };
    const auto arguments = std::make_shared<Arguments>();
    CLI::App* command = app.add_subcommand("preview", "Draw the sprites of one sheet side by side");
    command->add_option("sheet", arguments->sheet, "An SVG sheet")->required()->check(CLI::ExistingFile);
    command->add_option("png", arguments->png, "The picture to write")->required();
    command->add_option("--background", arguments->options.background, "An SVG colour")->capture_default_str();
    command->add_option("--zoom", arguments->options.zoom, "Pixels per SVG px")->check(CLI::PositiveNumber);
    command->add_option("--only", arguments->options.filter, "Only sprites whose id contains this");
    command->callback([arguments, &report] { Preview(arguments->sheet, arguments->png, arguments->options, report); });
}

} // namespace

int main(int argc, char** argv) {
    bake::Report report;
    int status = EXIT_SUCCESS;
    report.Attempt("quillo-bake", [&] {
        CLI::App app("Bakes the art and sound of Quillo Plane");
        // Exactly one, so a call without a subcommand is a parse error.
        app.require_subcommand(1);
        AddAllCommand(app, report);
        AddPreviewCommand(app, report);
        try {
            app.parse(argc, argv);
        } catch (const CLI::ParseError& error) {
            // A request for help also arrives as a ParseError; exit prints the text and returns 0
            // for it. Other exceptions pass through to Attempt.
            status = app.exit(error);
        }
    });
    for (const std::string& mistake : report.Mistakes()) fmt::print(stderr, "error: {}\n", mistake);
    // A command line can parse well, with status 0, and the bake still have mistakes, so these are
    // looked at first.
    return report.Mistakes().empty() ? status : EXIT_FAILURE;
}
