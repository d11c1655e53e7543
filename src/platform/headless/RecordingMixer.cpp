#include "platform/headless/RecordingMixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "engine/audio/AudioClip.h"
#include "engine/resources/Files.h"

namespace platform {
namespace {

constexpr int channels = 2;
constexpr int fullVolume = 128;
constexpr std::size_t wavHeaderSize = 44;

int WholeVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * fullVolume));
}

/// As the device mixes: each voice is cut off at full scale as it is added.
void AddTo(std::int16_t& sum, int sample) {
    sum = static_cast<std::int16_t>(std::clamp(sum + sample, INT16_MIN, INT16_MAX));
}

template <typename T>
void Append(std::string& bytes, T value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

std::string WavOf(const std::vector<std::int16_t>& samples) {
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * sizeof(std::int16_t));
    std::string wav = "RIFF";
    Append<std::uint32_t>(wav, dataSize + wavHeaderSize - 8);
    wav += "WAVEfmt ";
    Append<std::uint32_t>(wav, 16);
    Append<std::uint16_t>(wav, 1); // integer PCM
    Append<std::uint16_t>(wav, channels);
    Append<std::uint32_t>(wav, RecordingMixer::rate);
    Append<std::uint32_t>(wav, RecordingMixer::rate * channels * sizeof(std::int16_t));
    Append<std::uint16_t>(wav, channels * sizeof(std::int16_t));
    Append<std::uint16_t>(wav, 16);
    wav += "data";
    Append<std::uint32_t>(wav, dataSize);
    wav.append(reinterpret_cast<const char*>(samples.data()), dataSize);
    return wav;
}

std::string FolderOf(const std::string& file) {
    return std::filesystem::path(file).parent_path().filename().string();
}

} // namespace

RecordingMixer::Voice RecordingMixer::Play(const engine::AudioClip& clip, float volume, bool loop) {
    cues.push_back({static_cast<double>(recording.size()) / channels / rate, clip.file});
    voices[++lastVoice] = {&SamplesOf(clip.file), &parts[FolderOf(clip.file)], 0, WholeVolume(volume), loop};
    return lastVoice;
}

void RecordingMixer::SetVolume(Voice voice, float volume) {
    if (const auto found = voices.find(voice); found != voices.end()) found->second.volume = WholeVolume(volume);
}

void RecordingMixer::Stop(Voice voice) {
    voices.erase(voice);
}

void RecordingMixer::Advance(double seconds) {
    recorded += seconds;
    const std::size_t start = recording.size();
    const std::size_t end = static_cast<std::size_t>(std::lround(recorded * rate)) * channels;
    if (end <= start) return;
    recording.resize(end);
    for (auto& [folder, part] : parts) part.resize(end);

    for (auto voice = voices.begin(); voice != voices.end();) {
        Playing& playing = voice->second;
        const std::vector<std::int16_t>& samples = *playing.samples;
        for (std::size_t at = start; at < end; ++at) {
            if (playing.next == samples.size()) {
                if (!playing.loop || samples.empty()) break;
                playing.next = 0;
            }
            const int sample = samples[playing.next++] * playing.volume / fullVolume;
            AddTo(recording[at], sample);
            AddTo((*playing.part)[at], sample);
        }
        voice = playing.next == samples.size() && !playing.loop ? voices.erase(voice) : std::next(voice);
    }
    clipped += std::ranges::count_if(recording.begin() + static_cast<std::ptrdiff_t>(start), recording.end(),
                                     [](std::int16_t sample) { return sample == INT16_MIN || sample == INT16_MAX; });
}

std::string RecordingMixer::Wav() const {
    return WavOf(recording);
}

std::string RecordingMixer::Wav(const std::string& folder) const {
    const auto found = parts.find(folder);
    return WavOf(found == parts.end() ? std::vector<std::int16_t>(recording.size()) : found->second);
}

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
