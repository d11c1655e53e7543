/*
 * Reads the index of baked sounds into a map of clips and answers lookups by name from it.
 */
#include "engine/audio/AudioClip.h"

#include <nlohmann/json.hpp>

#include "engine/resources/Files.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

/// The index of baked sounds, read when the first one is asked for.
struct ClipIndex {
    ClipIndex() {
        const std::string folder = World::Current().platform.bakedFolder + "/audio";
        const auto index = nlohmann::json::parse(ReadFile(folder + "/index.json"));
        for (const auto& [name, entry] : index.items()) {
            // An entry that lacks either key throws here, so the map holds no half-filled clip.
            clips[name] = {PathInside(folder, entry.at("file").get<std::string>()), entry.at("seconds").get<float>()};
        }
    }

    NameMap<AudioClip> clips;
};

} // namespace

const AudioClip& FindAudioClip(std::string_view name) {
    const NameMap<AudioClip>& clips = World::Current().Use<ClipIndex>().clips;
    const auto found = clips.find(name);
    if (found == clips.end()) Fail("expected the name of a baked sound, found \"{}\"", name);
    return found->second;
}

} // namespace engine
