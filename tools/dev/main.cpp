// quillo-dev: checks, pictures, flights and benchmarks of the game, all without a window.
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "Command.h"

namespace {

// Lets a command declare its options without knowing the parser. The parser keeps references to
// the values and writes them while it parses, so they must live until the command's work is done;
// this adapter itself may go as soon as setup returns.
class SubcommandOptions final : public dev::Options {
public:
    explicit SubcommandOptions(CLI::App& app) : app(app) {}

    void Add(const std::string& name, int& value, const std::string& help) override {
        app.add_option(name, value, help)->check(CLI::Range(0, 1'000'000'000));
    }
    void Add(const std::string& name, float& value, const std::string& help) override {
        app.add_option(name, value, help)->check(CLI::NonNegativeNumber);
    }
    void Add(const std::string& name, std::string& value, const std::string& help) override {
        app.add_option(name, value, help);
    }
    void AddFlag(const std::string& name, bool& value, const std::string& help) override {
        app.add_flag(name, value, help);
    }
    // The option must have been added under this name first, or the lookup throws.
    void Require(const std::string& name) override { app.get_option(name)->required(); }

private:
    CLI::App& app;
};

int Run(int argc, char** argv) {
    CLI::App app("Development tools for Quillo Plane", "quillo-dev");
    app.require_subcommand(1);
    bool succeeded = false;
    for (const dev::Command* command : dev::Command::All()) {
        CLI::App& subcommand = *app.add_subcommand(command->name, command->help);
        SubcommandOptions options(subcommand);
        // Setup runs here for every command, before parsing, as the parser must know all the
        // options. The work it returns runs only for the subcommand that was chosen, and by then
        // the values are filled in.
        subcommand.callback([&succeeded, work = command->setup(options)] { succeeded = work(); });
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        return app.exit(request);
    }
    return succeeded ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "quillo-dev: {}\n", failure.what());
        return 1;
    }
}
