#include "bake/Recipe.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <sstream>

#include "bake/Report.h"
#include "bake/Synthesizers.h"
#include "bake/Words.h"

namespace bake {
namespace {

using Line = std::vector<std::string>;

/// sox clips at full scale, so its effects are given sound at this level, in dB.
constexpr double workingLevel = -12;
/// How far the sound of a loop may fall short of its length or ring on past it, in seconds.
constexpr double loopSlack = 5;

double Number(const std::string& word) {
    double number = 0;
    const char* end = word.data() + word.size();
    if (std::from_chars(word.data(), end, number).ptr != end) Fail("expected a number, found \"{}\"", word);
    return number;
}

double Seconds(const std::string& word) {
    const double seconds = Number(word);
    if (seconds < 0) Fail("expected a time of 0 or more, found \"{}\"", word);
    return seconds;
}

/// A phrase as a whole tune in which a plain note lasts 0.1 s.
std::string Tune(const std::string& instrument, const std::string& phrase) {
    const std::string voice = instrument == "drums" ? "channel 10" : fmt::format("program {}", Number(instrument));
    return fmt::format("X:1\nT:\nM:none\nL:1/16\nQ:1/4=150\nK:C\n%%MIDI {}\n%%MIDI chordattack 0\n!ff!{}z16\n", voice,
                       phrase);
}

/// `synth EFFECTS...` or `notes INSTRUMENT PHRASE EFFECTS...`
Samples RenderSource(const Line& words) {
    if (words[0] == "synth") return Synthesize(words);
    if (words[0] != "notes" || words.size() < 3) Fail(R"(expected "synth ..." or "notes INSTRUMENT PHRASE ...")");
    Samples phrase = Perform(Tune(words[1], words[2]));
    phrase.Normalize(workingLevel);
    return Process(phrase, {words.begin() + 3, words.end()});
}

/// Follows a recipe line by line, and finishes the mix as it asks.
class Mix {
public:
    explicit Mix(Samples start = {}) : mix(std::move(start)) {}

    /// Follows the lines that begin with `prefix`.
    Samples Render(const std::string& text, std::string_view prefix) {
        std::istringstream lines(text);
        int number = 0;
        for (std::string line; std::getline(lines, line);) {
            ++number;
            if (!line.starts_with(prefix)) continue;
            const Line words = Words(line.substr(prefix.size()));
            if (words.empty() || words[0].starts_with('#')) continue;
            try {
                Follow(words);
            } catch (const std::runtime_error& error) {
                Fail("line {}: {}", number, error.what());
            }
        }
        return Finish();
    }

private:
    void Follow(const Line& words) {
        const std::string& verb = words[0];
        if (verb == "layer" && words.size() > 3) {
            AddLayer(words);
        } else if (verb == "finish") {
            effects.insert(effects.end(), words.begin() + 1, words.end());
        } else if (verb == "peak" && words.size() == 2) {
            peak = Number(words[1]);
        } else if (verb == "loudness" && words.size() == 2) {
            loudness = Number(words[1]);
        } else if (verb == "loop" && words.size() == 2) {
            loop = Seconds(words[1]);
        } else {
            Fail(
                R"(expected "layer TIMES DB SOURCE...", "finish EFFECTS...", "peak DB", "loudness DB" or "loop SECONDS")");
        }
    }

    void AddLayer(const Line& words) {
        Samples layer = RenderSource({words.begin() + 3, words.end()});
        layer.Normalize(Number(words[2]));
        layer.TrimEnd();
        std::string times = words[1];
        std::ranges::replace(times, ',', ' ');
        for (const std::string& time : Words(times)) mix.Add(layer, Seconds(time));
    }

    Samples Finish() {
        if (!peak && !loudness) Fail(R"(expected a line "peak DB" or "loudness DB")");
        if (peak && *peak >= 0) Fail(R"(expected a line "peak DB" with a level below 0)");
        mix.Normalize(workingLevel);
        Samples result = Process(mix, effects);
        result.TrimEnd();
        if (loop) {
            if (std::abs(result.Seconds() - *loop) > loopSlack) {
                Fail("sounds for {:.1f} s; expected about the {} s of its loop", result.Seconds(), *loop);
            }
            result.Fold(*loop);
        }
        if (!loudness) {
            result.Normalize(*peak);
            return result;
        }
        // Limiting takes a little of the loudness, so it is given back until that no longer matters.
        for (int round = 0; round < 3; ++round) {
            result.NormalizeLoudness(*loudness);
            if (peak) result.Limit(*peak, loop.has_value());
        }
        if (result.Peak() >= 1) Fail("clips at a loudness of {} dB; give it a peak to be limited to", *loudness);
        return result;
    }

    Samples mix;
    Line effects = Words("pad 0 3 highpass 25"); // room for echoes; no rumble that only uses up level
    std::optional<double> peak;
    std::optional<double> loudness; ///< root mean square, in dB
    std::optional<double> loop;
};

} // namespace

Samples RenderRecipe(const std::string& text) {
    return Mix().Render(text, "");
}

Samples RenderScore(const std::string& text) {
    return Mix(Perform(text)).Render(text, "%bake ");
}

} // namespace bake
