#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/resources/Reader.h"
#include "engine/scene/Object.h"

namespace engine {

class Content;

/// Builds the objects that one content file describes: first all objects and components, so that references can point
/// anywhere in the file, then their fields.
class ObjectBuilder final : public Reader {
public:
    explicit ObjectBuilder(Content& content) : content(content) {}

    /// `description` is one object or a list of them. Nothing is awake yet. Throws on the first mistake.
    std::vector<std::unique_ptr<Object>> Build(const Value& description);
    Object& Resolve(const Value& reference) override;

private:
    struct Unread {
        Component* component;
        const Value* fields;
    };

    std::shared_ptr<const void>& CacheEntry(const Table& table, std::type_index kind) override;
    void AddItem(const Value& item, Object* parent);
    void AddObject(const Value& description, Object* parent);
    void SetProperty(Object& object, std::string_view key, const Value& value) const;
    Object* Nearest(std::string_view path) const;

    Content& content;
    std::vector<std::unique_ptr<Object>> roots;
    std::vector<Unread> unread;
    std::unordered_map<std::string_view, std::vector<Object*>> byName;
    Object* reading = nullptr;
};

/// A scale is one number, {x, y} or {x, y, z}; z is 1 unless it is given.
Vec3 ReadScale(const Value& value);

} // namespace engine
