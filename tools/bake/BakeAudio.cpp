/*
 * Bakes audio sources into WAV files in three stages: list the clips, bake them in parallel, then
 * write the index and delete leftovers on one thread. The index of the last bake is read first,
 * because its entries decide which clips can be skipped. A clip whose entry is still null after
 * the parallel stage is left out of the index, and its old WAV is removed.
 */
#include "bake/BakeAudio.h"

#include <nlohmann/json.hpp>

#include "bake/Parallel.h"
#include "bake/Recipe.h"
#include "bake/Record.h"

namespace bake {
namespace {

using Json = nlohmann::json;

struct Clip {
    Path source;
    std::string name; // "sounds/enemy-fire"
    Json entry;       // in the index; null until it is baked
};

std::vector<Clip> ListClips(const Path& assets) {
    std::vector<Clip> clips;
    // Music goes first because it takes longest.
    for (const auto& [folder, extension] : {std::pair{"music", ".abc"}, {"sounds", ".sound"}}) {
        for (const Path& source : ListFiles(assets / folder, extension)) {
            clips.push_back({source, source.lexically_relative(assets).replace_extension().string(), {}});
        }
    }
    return clips;
}

/// Returns the clip's entry in the index. The one from the last bake stands if the source is the same.
Json BakeClip(const Clip& clip, const Json& lastEntry, const Path& output, const Cache& cache) {
    const std::string text = ReadFile(clip.source);
    // The key doubles as the file name in the cache, hence the extension.
    const std::string key = Hash(text) + ".wav";
    const std::string file = clip.name + ".wav";
    // Both tests are needed: with the same source but a deleted WAV, the code below restores the
    // file, from the cache if it is there.
    if (lastEntry.contains("key") && lastEntry["key"] == key && std::filesystem::exists(output / file))
        return lastEntry;

    const auto render = clip.source.extension() == ".abc" ? RenderScore : RenderRecipe;
    const std::string wav = cache.Fetch(key, [&] { return render(text).ToWav(); });
    WriteFile(output / file, wav);
    return {{"file", file}, {"seconds", Samples::SecondsOfWav(wav)}, {"key", key}};
}

} // namespace

void BakeAudio(const Path& assets, const Path& output, const Cache& cache, Report& report) {
    const Path indexFile = output / "index.json";
    const Json lastIndex = ReadRecord(indexFile);

    std::vector<Clip> clips = ListClips(assets);
    ParallelFor(clips.size(), [&](std::size_t i) {
        Clip& clip = clips[i];
        // A clip that the last index lacks gets a null entry, which contains no key and so is
        // baked. Each task writes to its own element of clips, whose size is fixed by now, so no
        // lock is needed.
        report.Attempt(clip.source.string(),
                       [&] { clip.entry = BakeClip(clip, lastIndex.value(clip.name, Json()), output, cache); });
    });

    Json index = Json::object();
    // The index is listed from the start, or RemoveOtherFiles would delete it.
    std::set<Path> written{indexFile};
    for (const Clip& clip : clips) {
        if (clip.entry.is_null()) continue;
        index[clip.name] = clip.entry;
        written.insert(output / clip.entry.at("file").get<std::string>());
    }
    WriteFile(indexFile, index.dump());
    RemoveOtherFiles(output, written);
}

} // namespace bake
