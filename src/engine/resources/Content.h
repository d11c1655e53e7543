#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/resources/LuaEvaluator.h"
#include "engine/resources/Settings.h"
#include "engine/scene/Object.h"

namespace engine {

/// A mistake in a content file, or a file that is missing. Its line starts with the file's path.
class ContentMistake final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The world's text content: its settings, scenes and templates, each file evaluated once.
/// Game code reaches it through Resources and Scenes.
class Content {
public:
    static Content& Current();

    Content();

    const Settings& GetSettings() const { return settings; }
    /// What a file returns; its path is relative to the asset folder.
    const Value& File(const std::string& path);

    void RequireScene(std::string_view name) const;
    std::vector<std::unique_ptr<Object>> BuildScene(std::string_view name);
    Object& Template(std::string_view path);
    Object& InlineTemplate(const Value& description);
    /// Builds the objects of a piece of Lua that is no file, for tests and tools.
    std::vector<std::unique_ptr<Object>> BuildSource(std::string_view source);

    /// Loads every scene and template, and every template that the code names (Type::namedTemplates). Returns a line
    /// for each that has a mistake.
    std::vector<std::string> CheckAll();

    std::shared_ptr<const void>& CacheEntry(const Table& table, std::type_index kind) {
        return madeFromTables[{&table, kind}];
    }

private:
    /// Whether there is a file of that path, relative to the asset folder.
    bool HasFile(const std::string& path) const;
    /// Loads the templates that the components of the scenes and the templates name, and then those that theirs name.
    void LoadNamedTemplates(const std::vector<std::unique_ptr<Object>>& scenes, std::vector<std::string>& mistakes);

    std::string folder;
    LuaEvaluator lua;
    std::map<std::string, Value> files;
    Settings settings;
    std::map<std::pair<const Table*, std::type_index>, std::shared_ptr<const void>> madeFromTables;
    std::unordered_map<const Table*, std::unique_ptr<Object>> templates;
    std::vector<const Table*> building;
};

} // namespace engine
