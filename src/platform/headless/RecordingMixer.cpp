/*
 * Plays each clip on two buses at once, the mix and the part for the clip's folder, and renders
 * both into growing sample buffers. Play, SetVolume and Stop only change what the buses hold;
 * Advance produces the sound. Callers know the mix's voice, and partVoices leads from it to the
 * matching voice on the part.
 */
#include "platform/headless/RecordingMixer.h"

#include <cmath>
#include <cstring>
#include <filesystem>

#include "engine/audio/AudioClip.h"
#include "engine/resources/Files.h"

namespace platform {
namespace {

constexpr std::size_t wavHeaderSize = 44;

// Copies the value in the machine's own byte order; WAV expects little-endian numbers.
template <typename T>
void Append(std::string& bytes, T value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

std::string WavOf(const std::vector<std::int16_t>& samples) {
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * sizeof(std::int16_t));
    std::string wav = "RIFF";
    // The RIFF size leaves out the first 8 bytes of the file: 8 bytes of samples give 8 + 44 - 8 =
    // 44.
    Append<std::uint32_t>(wav, dataSize + wavHeaderSize - 8);
    wav += "WAVEfmt ";
    Append<std::uint32_t>(wav, 16);
    Append<std::uint16_t>(wav, 1); // integer PCM
    Append<std::uint16_t>(wav, MixBus::channels);
    Append<std::uint32_t>(wav, MixBus::rate);
    Append<std::uint32_t>(wav, MixBus::rate * MixBus::channels * sizeof(std::int16_t));
    Append<std::uint16_t>(wav, MixBus::channels * sizeof(std::int16_t));
    Append<std::uint16_t>(wav, 16);
    wav += "data";
    Append<std::uint32_t>(wav, dataSize);
    wav.append(reinterpret_cast<const char*>(samples.data()), dataSize);
    return wav;
}

// "assets/music/menu.wav" gives "music".
std::string FolderOf(const std::string& file) {
    return std::filesystem::path(file).parent_path().filename().string();
}

} // namespace

RecordingMixer::Voice RecordingMixer::Play(const engine::AudioClip& clip, float volume, bool loop) {
    // The cue marks the end of what is recorded so far, which is where the next Advance begins to
    // render the clip.
    cues.push_back({static_cast<double>(mix.recording.size()) / MixBus::channels / rate, clip.file});
    const std::vector<std::int16_t>& samples = SamplesOf(clip.file);
    // Map entries stay in place when others are added, so the pointer to this track that
    // partVoices keeps remains valid.
    Track& part = parts[FolderOf(clip.file)];
    const Voice voice = mix.bus.Play(samples, volume, loop);
    partVoices[voice] = {&part, part.bus.Play(samples, volume, loop)};
    return voice;
}

void RecordingMixer::SetVolume(Voice voice, float volume) {
    mix.bus.SetVolume(voice, volume);
    if (const auto found = partVoices.find(voice); found != partVoices.end()) {
        found->second.part->bus.SetVolume(found->second.voice, volume);
    }
}

void RecordingMixer::Stop(Voice voice) {
    mix.bus.Stop(voice);
    if (const auto found = partVoices.find(voice); found != partVoices.end()) {
        found->second.part->bus.Stop(found->second.voice);
        partVoices.erase(found);
    }
}

void RecordingMixer::Advance(double seconds) {
    recorded += seconds;
    const std::size_t start = mix.recording.size();
    // Rounds the running total, not each step, so errors do not add up: ten steps of 0.6 frames
    // make 6 frames, not 10.
    const std::size_t end = static_cast<std::size_t>(std::lround(recorded * rate)) * MixBus::channels;
    // A step too short for a whole frame still counts in the total and shows up in a later one.
    if (end <= start) return;
    const auto render = [&](Track& track) {
        track.recording.resize(start); // a part heard first now was silent until now
        track.recording.resize(end);
        track.bus.Render(std::span(track.recording).subspan(start));
    };
    render(mix);
    for (auto& [folder, part] : parts) render(part);
}

std::string RecordingMixer::Wav() const {
    return WavOf(mix.recording);
}

std::string RecordingMixer::Wav(const std::string& folder) const {
    const auto found = parts.find(folder);
    // As long as the mix, so that the two can be compared.
    return WavOf(found == parts.end() ? std::vector<std::int16_t>(mix.recording.size()) : found->second.recording);
}

// Reads each file once. One with nothing beyond its header yields no samples.
const std::vector<std::int16_t>& RecordingMixer::SamplesOf(const std::string& file) {
    const auto [entry, isNew] = clips.try_emplace(file);
    if (isNew) {
        const std::string wav = engine::ReadFile(file);
        if (wav.size() > wavHeaderSize) {
            entry->second.resize((wav.size() - wavHeaderSize) / sizeof(std::int16_t));
            std::memcpy(entry->second.data(), wav.data() + wavHeaderSize, entry->second.size() * sizeof(std::int16_t));
        }
    }
    return entry->second;
}

} // namespace platform
