/*
 * Loads Lua files on demand and builds scenes and templates from them. File evaluates a path once
 * and keeps the result, and ObjectBuilder turns such a result into objects. Scenes are built anew
 * at each call, whereas a template is built once and shared, keyed by the address of its Lua
 * table. Those addresses are why evaluated values have to stay in `files`. CheckAll takes the same
 * paths as normal loading, but gathers the mistakes instead of stopping at the first.
 */
#include "engine/resources/Content.h"

#include <iterator>
#include <set>

#include "engine/resources/Files.h"
#include "engine/resources/ObjectBuilder.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

std::string ScenePath(std::string_view name) {
    return PathInside("scenes", fmt::format("{}.lua", name));
}

std::string TemplatePath(std::string_view path) {
    return PathInside("resources", fmt::format("{}.lua", path));
}

/// What a file of several templates lists under this key, by name.
constexpr std::string_view FolderKey = "templates";

/// Runs `work`, putting the file's path in front of the reason if it fails.
template <class Work>
decltype(auto) InFile(std::string_view path, Work&& work) {
    // Any standard exception leaves as a ContentMistake. Nested calls each add their path, the
    // outermost first.
    try {
        return work();
    } catch (const std::exception& failure) {
        throw ContentMistake(fmt::format("{}: {}", path, failure.what()));
    }
}

/// Runs `load`, noting its mistake if it fails.
template <class Load>
void Attempt(std::vector<std::string>& mistakes, Load load) {
    try {
        load();
    } catch (const std::exception& mistake) {
        mistakes.emplace_back(mistake.what());
    }
}

} // namespace

Content& Content::Current() {
    return World::Current().Use<Content>();
}

// The evaluator is built from `folder`, so `folder` must stay declared before `lua` in the class.
Content::Content() : folder(World::Current().platform.assetFolder), lua(folder + "/lib") {
    const Value& table = File("settings.lua");
    settings = InFile("settings.lua", [&] { return Settings::From(table); });
}

const Value& Content::File(const std::string& path) {
    auto found = files.find(path);
    if (found == files.end()) {
        // When reading or evaluating fails, nothing is stored, so the next call tries again.
        // References handed out earlier stay valid as files are added, because a std::map does not
        // move its elements.
        Value value = InFile(path, [&] { return lua.Evaluate(ReadFile(PathInside(folder, path)), "line"); });
        found = files.emplace(path, std::move(value)).first;
    }
    return found->second;
}

bool Content::HasFile(const std::string& path) const {
    return files.contains(path) || FileExists(PathInside(folder, path));
}

void Content::RequireScene(std::string_view name) const {
    if (!FileExists(PathInside(folder, ScenePath(name))))
        throw ContentMistake(fmt::format("there is no scene \"{}\"", name));
}

std::vector<std::unique_ptr<Object>> Content::BuildScene(std::string_view name) {
    const std::string path = ScenePath(name);
    // File already puts the path before its own mistakes, so calling it inside InFile would name
    // the path twice.
    const Value& description = File(path);
    return InFile(path, [&] { return ObjectBuilder(*this).Build(description); });
}

Object& Content::Template(std::string_view path) {
    const std::string file = TemplatePath(path);
    // A file of its own wins. "Enemies/Bat" is looked for first as resources/Enemies/Bat.lua, then
    // as the entry Bat in resources/Enemies.lua.
    if (HasFile(file)) {
        const Value& description = File(file);
        // The return type is spelled out because a lambda would otherwise deduce Object and try to
        // return a copy.
        return InFile(file, [&]() -> Object& { return InlineTemplate(description); });
    }
    // "Folder/Name" can also be the template "Name" of the file "Folder.lua".
    const std::size_t slash = path.rfind('/');
    const std::string folderFile = slash == std::string_view::npos ? "" : TemplatePath(path.substr(0, slash));
    if (folderFile.empty() || !HasFile(folderFile))
        throw ContentMistake(fmt::format("{}: there is no such file", file));
    const std::string_view name = path.substr(slash + 1);
    const Value& folderTable = File(folderFile);
    return InFile(folderFile, [&]() -> Object& {
        const Value& listed = folderTable[FolderKey];
        if (!listed.IsTable() || listed[name].IsNil()) Fail("there is no template \"{}\" in it", name);
        return InlineTemplate(listed[name]);
    });
}

// Returns the shared template for a table, building it on first use. It enters `templates` only
// when finished, so `building` holds the tables still in progress. If A needs B and B needs A, the
// second request for A finds it there and fails instead of recursing without end.
Object& Content::InlineTemplate(const Value& description) {
    const Table* key = &description.AsTable();
    if (const auto found = templates.find(key); found != templates.end()) return *found->second;
    if (std::ranges::count(building, key) > 0) Fail("the template refers to itself");

    building.push_back(key);
    std::vector<std::unique_ptr<Object>> roots;
    try {
        roots = ObjectBuilder(*this).Build(description);
    } catch (...) {
        // A failed build must also leave the stack, or a later attempt would be mistaken for a
        // template that refers to itself.
        building.pop_back();
        throw;
    }
    building.pop_back();
    if (roots.size() != 1) Fail("expected one object as a template, found {}", roots.size());
    // The map owns the object through a pointer, so the returned reference survives rehashing.
    return *(templates[key] = std::move(roots.front()));
}

std::vector<std::unique_ptr<Object>> Content::BuildSource(std::string_view source) {
    // Kept like a file, because caches are keyed by the addresses of its tables.
    const Value& description = files[fmt::format("source {}", files.size())] = lua.Evaluate(source, "source");
    return ObjectBuilder(*this).Build(description);
}

std::vector<std::string> Content::CheckAll() {
    std::vector<std::string> mistakes;
    for (const std::string& name : settings.scenes) Attempt(mistakes, [&] { RequireScene(name); });
    std::vector<std::unique_ptr<Object>> scenes; // kept for the templates that their components name
    for (const std::string& name : ListFiles(folder + "/scenes", ".lua")) {
        Attempt(mistakes, [&] { std::ranges::move(BuildScene(name), std::back_inserter(scenes)); });
    }
    for (const std::string& path : ListFiles(folder + "/resources", ".lua")) {
        Attempt(mistakes, [&] {
            const Value& listed = File(TemplatePath(path))[FolderKey];
            if (!listed.IsTable()) {
                Template(path);
                return;
            }
            for (const auto& entry : listed.AsTable().entries) {
                // The inner Attempt gives each listed template its own line, so one mistake does
                // not hide those after it.
                Attempt(mistakes, [&] { Template(path + "/" + entry.first); });
            }
        });
    }
    LoadNamedTemplates(scenes, mistakes);
    return mistakes;
}

void Content::LoadNamedTemplates(const std::vector<std::unique_ptr<Object>>& scenes,
                                 std::vector<std::string>& mistakes) {
    std::set<std::string> named;
    std::set<const Object*> visited;
    const auto loadNamed = [&](Object& root) {
        // Objects are remembered by address, which works because the scenes and templates outlive
        // this search.
        if (!visited.insert(&root).second) return;
        root.Walk([&](const Object& each) {
            for (const auto& component : each.Components()) {
                for (const auto& list : component->GetType().namedTemplates) {
                    for (const std::string& path : list(*component)) {
                        // A path named by many components is tried, and its mistake noted, only
                        // once here.
                        if (named.insert(path).second) Attempt(mistakes, [&] { Template(path); });
                    }
                }
            }
        });
    };
    for (const auto& root : scenes) loadNamed(*root);
    // Until no more templates come in.
    for (std::size_t before = 0; before != templates.size();) {
        before = templates.size();
        // Loading a template can insert into `templates` and invalidate its iterators, so the pass
        // runs over copied pointers. Templates that arrive meanwhile are walked in the next pass,
        // and the loop ends when a pass adds none.
        std::vector<Object*> all;
        all.reserve(templates.size());
        for (const auto& entry : templates) all.push_back(entry.second.get());
        for (Object* each : all) loadNamed(*each);
    }
}

} // namespace engine
