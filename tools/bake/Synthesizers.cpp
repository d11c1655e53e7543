/*
 * Makes samples by running sox, abc2midi and fluidsynth in a temporary folder. Input goes in as a
 * file, the last program writes raw floats to out.f32, and these are read back before the Workshop
 * deletes the folder.
 */
#include "bake/Synthesizers.h"

#include "bake/Report.h"
#include "bake/Words.h"
#include "bake/Workshop.h"

namespace bake {
namespace {

Samples RunSox(const Workshop& workshop, std::string_view input, const std::vector<std::string>& effects) {
    const std::string format = fmt::format("-r {} -c {}", Samples::rate, Samples::channels);
    // -R repeats sox's random numbers and -D turns off dither, so equal input gives equal samples.
    // Raw files have no header, so the format is stated for both input and output.
    std::vector<std::string> command = Words(fmt::format("sox -R -D -V1 {0} {1} {0} out.f32", format, input));
    command.insert(command.end(), effects.begin(), effects.end());
    workshop.Run(command);
    return Samples::FromRaw(ReadFile(workshop / "out.f32"));
}

} // namespace

Samples Synthesize(const std::vector<std::string>& effects) {
    // The temporary folder lasts until RunSox has returned, by which time the samples are in
    // memory.
    return RunSox(Workshop(), "-n", effects);
}

Samples Process(const Samples& input, const std::vector<std::string>& effects) {
    const Workshop workshop;
    WriteFile(workshop / "in.f32", input.Raw());
    return RunSox(workshop, "in.f32", effects);
}

Samples Perform(const std::string& abc) {
    if (!std::filesystem::exists(QUILLO_SOUND_FONT)) Fail("expected a sound font at {}", QUILLO_SOUND_FONT);
    const Workshop workshop;
    WriteFile(workshop / "tune.abc", abc);
    workshop.Run(Words("abc2midi tune.abc -o tune.mid"));

    std::vector<std::string> command =
        Words(fmt::format("fluidsynth -n -i -q -f /dev/null -r {} -T raw -O float -F out.f32 "
                          "-o synth.dynamic-sample-loading=1 -o synth.lock-memory=0 -o synth.reverb.room-size=0.6",
                          Samples::rate));
    // Added after the split, so that a font path with spaces stays one argument.
    command.insert(command.end(), {QUILLO_SOUND_FONT, "tune.mid"});
    workshop.Run(command);
    return Samples::FromRaw(ReadFile(workshop / "out.f32"));
}

} // namespace bake
