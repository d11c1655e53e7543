/*
 * Tests the baking of art and audio from end to end. Each test writes small sources into a work
 * folder, runs Bake, and then reads the results back through the index files, as pixels or as
 * samples. The cache lies in the same folder, so a second Bake within a test shows what is
 * rendered again. Mistakes are gathered as lines of text rather than thrown, and each Bake
 * replaces those of the one before.
 */
#include <cmath>
#include <cstring>
#include <span>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "bake/BakeArt.h"
#include "bake/BakeAudio.h"
#include "bake/Image.h"
#include "bake/Workshop.h"

namespace bake {
namespace {

using Json = nlohmann::json;

constexpr Pixel red{255, 0, 0, 255};
constexpr Pixel blue{0, 0, 255, 255};
constexpr std::size_t wavHeaderSize = 44;

// Takes an amplitude in 16-bit units: 32767 gives 0 dB, half of it about -6 dB, and silence minus
// infinity.
double Decibels(double amplitude) {
    return 20 * std::log10(amplitude / INT16_MAX);
}

// Looks at left and right samples alike, so the louder channel decides.
double PeakOf(std::span<const float> samples) {
    double peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(static_cast<double>(sample)));
    return Decibels(peak);
}

double RmsOf(std::span<const float> samples) {
    double sum = 0;
    for (const float sample : samples) sum += static_cast<double>(sample) * sample;
    return Decibels(std::sqrt(sum / static_cast<double>(samples.size())));
}

class BakeTest : public testing::Test {
protected:
    // Each test begins with the paints sheet, in which "warm" is red and "cold" is blue.
    BakeTest() { Paints("blue"); }

    void Write(const std::string& file, std::string_view text) const { WriteFile(folder / "assets" / file, text); }

    void Sheet(const std::string& name, std::string_view body) const {
        Write("art/" + name + ".svg", fmt::format(R"(<svg data-uses="paints" data-scale="1">{}</svg>)", body));
    }

    // Only the cold colour varies, so a test can change one paint and see which sprites depend on
    // it. The block is 4 by 4 and warm.
    void Paints(std::string_view cold) const {
        Write("art/defs/paints.svg", fmt::format(R"svg(<svg><defs>
            <linearGradient id="warm"><stop stop-color="red"/></linearGradient>
            <linearGradient id="cold"><stop stop-color="{}"/></linearGradient>
            <rect id="block" width="4" height="4" fill="url(#warm)"/></defs></svg>)svg",
                                                 cold));
    }

    /// Returns how many things had to be rendered.
    int Bake() {
        Report report;
        const Cache cache(folder / "cache", report);
        BakeArt(folder / "assets/art", folder / "art", cache, report);
        BakeAudio(folder / "assets", folder / "audio", cache, report);
        mistakes = report.Mistakes();
        return report.Rendered();
    }

    /// A baked clip's samples, left and right, at a full scale of 1.
    std::vector<float> Hear(const std::string& clip) const {
        const std::string wav = ReadFile(folder / "audio" / (clip + ".wav"));
        std::vector<std::int16_t> samples((wav.size() - wavHeaderSize) / sizeof(std::int16_t));
        std::memcpy(samples.data(), wav.data() + wavHeaderSize, samples.size() * sizeof(std::int16_t));
        return {samples.begin(), samples.end()};
    }

    Json Index(const std::string& kind) const { return Json::parse(ReadFile(folder / kind / "index.json")); }

    // Follows the index from the sprite to its page and rectangle. A page is split into files of
    // "band" rows each: with a band of 256, row 300 is row 44 of the second file. Coordinates of
    // -1 reach the padding beside the sprite.
    Pixel PixelOf(const std::string& name, int x, int y) const {
        const Json index = Index("art");
        const Json& sprite = index.at("sprites").at(name);
        const Json& page = index.at("pages").at(sprite.at("page").get<int>());
        const std::array<int, 4> rect = sprite.at("rect");
        const int row = rect[1] + y;
        const int band = page.at("band");
        const std::string file = page.at("files").at(row / band);
        return Image::FromQoi(ReadFile(folder / "art" / file)).At(rect[0] + x, row % band);
    }

    void ExpectMistake(std::string_view file, std::string_view text) const {
        // A fatal failure leaves this function at once, so the line below never reads an empty
        // set.
        ASSERT_EQ(mistakes.size(), 1U) << text << testing::PrintToString(mistakes);
        const std::string& line = *mistakes.begin();
        EXPECT_TRUE(line.find(file) != line.npos && line.find(text) != line.npos) << line;
    }

    Workshop folder;
    std::set<std::string> mistakes;
};

TEST_F(BakeTest, SpritesAreSwappedPremultipliedAndPadded) {
    // In "pair" the columns 0 to 3 are red, and 4 to 7 blue through the swap. The box of "ghost"
    // starts at -2 and its scale is 2, so its square begins at pixel (0 + 2) * 2 = 4.
    Sheet("toys/all", R"(
        <g id="block" data-box="0 0 4 4" data-slice="1 1 1 1"><use href="#block"/></g>
        <g id="pair" data-box="0 0 8 4"><use href="#block"/><use href="#block" x="4" data-swap="warm=cold"/></g>
        <g id="tile" data-box="0 0 8 4" data-tile="1"><use href="#pair"/></g>
        <rect id="ghost" data-box="-2 -2 4 4" data-scale="2" width="2" height="2" fill="white" opacity=".2"/>)");
    // Two squares of 1100 pixels are too large to share a page, which forces a second one.
    Sheet("vast/all", R"(<rect id="a" data-box="0 0 1100 1100" width="9" height="9" fill="red"/>
                         <rect id="b" data-box="0 0 1100 1100" width="9" height="9" fill="blue"/>)");
    Bake();
    EXPECT_TRUE(mistakes.empty());
    EXPECT_EQ(PixelOf("toys/pair", 3, 0), red);
    EXPECT_EQ(PixelOf("toys/pair", 4, 0), blue);
    // Padding repeats the nearest edge, here red. A tile takes its padding from the opposite edge
    // instead, so column -1 shows the blue of column 7.
    EXPECT_EQ(PixelOf("toys/pair", -1, -1), red);
    EXPECT_EQ(PixelOf("toys/tile", -1, -1), blue);
    EXPECT_EQ(PixelOf("toys/ghost", 3, 3), Pixel{});
    // An opacity of .2 is 51 of 255, and premultiplied white has that value in all four channels.
    EXPECT_EQ(PixelOf("toys/ghost", 4, 4), (Pixel{51, 51, 51, 51}));
    EXPECT_EQ(PixelOf("vast/a", 0, 0), red);
    EXPECT_EQ(PixelOf("vast/b", 0, 0), blue);

    const Json sprites = Index("art")["sprites"];
    EXPECT_NE(sprites["vast/a"]["page"], sprites["vast/b"]["page"]);
    EXPECT_EQ(sprites["toys/block"]["slice"], Json({1, 1, 1, 1}));
    EXPECT_TRUE(sprites["toys/block"].contains("opaque"));
    EXPECT_FALSE(sprites["toys/ghost"].contains("opaque"));
}

TEST_F(BakeTest, ALargeSpriteThatShowsLittleIsDrawnInTheRectanglesThatShow) {
    // Of the three, "sparse" is large and mostly empty, "full" is large but covered, and "small"
    // is mostly empty but only 40 pixels wide.
    Sheet("toys/all", R"(
        <g id="sparse" data-box="0 0 100 100"><rect width="10" height="100" fill="red"/>
            <rect x="90" width="10" height="10" fill="red"/></g>
        <rect id="full" data-box="0 0 100 100" width="100" height="100" fill="red"/>
        <g id="small" data-box="0 0 40 40"><rect width="4" height="4" fill="red"/></g>)");
    Bake();
    // The strip 10 wide fills cells 0 to 16 over the full height. The square from 90 to 100
    // touches the cells that start at 80 and 96; the last one ends with the box at 100, so
    // together they are 20 wide.
    const Json sprites = Index("art")["sprites"];
    // Cells of 16 pixels that show anything, or that filtering would mix into a pixel that does, joined down the rows.
    EXPECT_EQ(sprites["toys/sparse"]["parts"], Json({{0, 0, 16, 100}, {80, 0, 20, 16}}));
    EXPECT_FALSE(sprites["toys/full"].contains("parts"));
    EXPECT_FALSE(sprites["toys/small"].contains("parts"));
}

TEST_F(BakeTest, OnlyWhatChangedIsRenderedAndNothingStaleStays) {
    Sheet("toys/all", R"(<use id="a" data-box="0 0 4 4" href="#block"/>
                         <use id="b" data-box="0 0 4 4" href="#block" data-swap="warm=cold"/>)");
    Write("sounds/hum.sound", "peak -6\nloop .5\nlayer 0 0 synth .6 sine 100");
    // Two sprites and one sound.
    EXPECT_EQ(Bake(), 3);
    // The loop sets the length, although the layer lasts 0.6 seconds.
    EXPECT_EQ(Index("audio")["sounds/hum"]["seconds"], 0.5);
    EXPECT_EQ(Bake(), 0);

    Paints("lime");
    Write("sounds/hum.sound", "peak -6\nloop .25\nlayer 0 0 synth .6 sine 100");
    // Sprite "a" uses only the warm paint, so just "b" and the hum are rendered, even though both
    // sprites share a sheet.
    EXPECT_EQ(Bake(), 2);
    EXPECT_EQ(PixelOf("toys/b", 0, 0), (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(Index("audio")["sounds/hum"]["seconds"], 0.25);

    // A lost page is put together again from the cache, with nothing rendered.
    std::filesystem::remove(ListFiles(folder / "art", ".qoi").at(0));
    EXPECT_EQ(Bake(), 0);
    EXPECT_EQ(PixelOf("toys/a", 0, 0), red);

    // Without sources, the results of earlier bakes have to go too.
    std::filesystem::remove_all(folder / "assets");
    Bake();
    EXPECT_TRUE(ListFiles(folder / "art", ".qoi").empty());
    EXPECT_TRUE(ListFiles(folder / "audio", ".wav").empty());
}

TEST_F(BakeTest, TheStampNamesEveryFileAndFolderItWasMadeFrom) {
    Write("art/toys/a b.svg", "");
    Write("sounds/hum.sound", "");
    const Path assets = folder / "assets";
    // There is no music folder here, so the list must pass over it.
    WriteStamp(folder / "stamp", {assets / "art", assets / "music", assets / "sounds"});
    // The expected text is a make rule: the stamp, a colon, then one source to a line, with the
    // space in a file name escaped.
    std::string expected = (folder / "stamp").string() + ":";
    for (const char* source :
         {"art", "art/defs", "art/defs/paints.svg", "art/toys", "art/toys/a\\ b.svg", "sounds", "sounds/hum.sound"}) {
        expected += fmt::format(" \\\n {}", (assets / source).string());
    }
    EXPECT_EQ(ReadFile(folder / "stamp.d"), expected + "\n");
    // A stamp older than its sources would make the build run again each time.
    EXPECT_GE(std::filesystem::last_write_time(folder / "stamp"), std::filesystem::last_write_time(assets / "sounds"));
}

TEST_F(BakeTest, NoiseBakesTheSameEveryTime) {
    Write("sounds/a.sound", "peak -6\nlayer 0 0 synth .1 whitenoise");
    // The comment line makes this recipe's text differ from the first, and the count of 2 below
    // shows that both were really rendered rather than one being reused.
    Write("sounds/b.sound", "# The same again.\npeak -6\nlayer 0 0 synth .1 whitenoise");
    EXPECT_EQ(Bake(), 2);
    // Compared inside EXPECT_TRUE, so that a failure does not print two whole sound files.
    EXPECT_TRUE(ReadFile(folder / "audio/sounds/a.wav") == ReadFile(folder / "audio/sounds/b.wav"));
}

TEST_F(BakeTest, LoudnessSetsTheLevelAndThePeakIsLimitedAroundEachClickOnly) {
    // A hum with clicks far above it, one of them where the sound starts, or its loop comes round.
    const std::string recipe =
        "loudness -20\npeak -12\nlayer 0 0 synth 2.2 sine 220 fade 0 2.2 .1\n"
        "layer 0,1 12 synth .002 square 3000\n";
    Write("sounds/once.sound", recipe);
    // The layer runs 0.2 seconds past the loop's 2, so there is sound beyond the point where it
    // comes round.
    Write("sounds/loop.sound", recipe + "loop 2\n");
    Bake();
    ASSERT_TRUE(mistakes.empty()) << testing::PrintToString(mistakes);
    for (const char* clip : {"sounds/once", "sounds/loop"}) {
        SCOPED_TRACE(clip);
        const std::vector<float> samples = Hear(clip);
        const std::span<const float> all = samples;
        const auto stretch = [&](double from, double to) {
            // Turns seconds into frames before doubling for the two channels, so a stretch starts
            // on a left sample: 0.5 seconds is frame 22050, index 44100.
            const auto at = [](double seconds) { return static_cast<std::size_t>(seconds * 44100) * 2; };
            return all.subspan(at(from), at(to) - at(from));
        };
        EXPECT_NEAR(RmsOf(all), -20, 0.1);
        EXPECT_LE(PeakOf(all), -12 + 0.01);
        // The clicks come at 0 and 1 seconds, and both stretches lie clear of them. Equal peaks
        // show that the hum is as loud after the second click as before it.
        EXPECT_NEAR(PeakOf(stretch(1.3, 1.6)), PeakOf(stretch(0.5, 0.9)), 0.05) << "the limiter lets go of the hum";
    }
}

TEST_F(BakeTest, AMistakeInASheetIsOneLineAndSparesTheRest) {
    // This sheet stays correct throughout and must still be baked beside each faulty one.
    Sheet("toys/good", R"(<g id="taken" data-box="0 0 4 4"/>)");
    for (const auto& [body, text] : {
             std::pair{R"(<g id="x" data-box="0 0 4"/>)", R"(sprite "x": expected data-box="x y width height")"},
             {R"(<g id="x" data-box="0 0 4 4"><use href="#gone"/></g>)", "#gone"},
             {R"(<g id="x" data-box="0 0 4 4"><use href="#x"/></g>)", "another element"},
             {R"(<g id="x" data-box="0 0 4 4" data-swap="warm"/>)", "data-swap"},
             {R"(<g id="x" data-box="0 0 3000 4"/>)", "at most 2044"},
             {R"(<g id="taken" data-box="0 0 4 4"/>)", "good.svg"},
             {R"(<g id="x"/><g id="x"/>)", "twice"},
             {"\n<g>", "line 2"},
         }) {
        // Overwrites the previous case, so each round has a single faulty sheet.
        Sheet("toys/wrong", body);
        Bake();
        ExpectMistake("wrong.svg", text);
        EXPECT_TRUE(Index("art")["sprites"].contains("toys/taken"));
    }
}

TEST_F(BakeTest, AMistakeInARecipeOrScoreIsOneLine) {
    for (const auto& [file, source, text] : {
             std::tuple{"sounds/x.sound", "peak -6\nlayer 0 loud synth 1 sine 100", "line 2: expected a number"},
             {"sounds/x.sound", "peak -6\nlayer 0 0 synth 1 kazoo", "line 2: sox"},
             {"sounds/x.sound", "layer 0 0 synth 1 sine 100", "peak DB"},
             {"sounds/x.sound", "peak -6\nloop 30\nlayer 0 0 synth 1 sine 100", "30 s of its loop"},
             {"sounds/x.sound", "loudness -1\nlayer 0 0 synth 1 sine 100", "clips at a loudness of -1 dB"},
             {"music/x.abc", "X:1\nT:x\n%bake peak -6\nM:4/4\nL:1/4\nK:C\nC4|C3|C4|C4|\n", "Bar 1"},
         }) {
        // Clears the previous case, whose mistake would otherwise be counted in this round.
        std::filesystem::remove_all(folder / "assets");
        Write(file, source);
        Bake();
        ExpectMistake(file, text);
    }
}

} // namespace
} // namespace bake
