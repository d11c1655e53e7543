/*
 * Turns the value of a content file into objects in three passes. Walking the value makes the
 * objects, sets their plain properties and attaches components, whose tables wait in unread; then
 * the queued components load their fields, and after that they are validated. While fields load,
 * reading is the object from which references are resolved. The queue points into the description,
 * which must stay alive until Build returns. Nothing is cleared afterwards, so one builder serves
 * one Build.
 */
#include "engine/resources/ObjectBuilder.h"

#include "engine/resources/Codec.h"
#include "engine/resources/Content.h"
#include "engine/scene/Type.h"

namespace engine {
namespace {

/// Like Within, but spells out the object's path only when there is a mistake to report.
template <class Work>
void WithinObject(const Object* object, std::string_view part, Work work) {
    try {
        work();
    } catch (const std::exception& mistake) {
        Fail("\"{}\": {}: {}", object ? object->Path() : "", part, mistake.what());
    }
}

} // namespace

Vec3 ReadScale(const Value& value) {
    // {2, 3} has no third item and becomes (2, 3, 1), while {2, 3, 4} is read whole. At throws on
    // anything but a table, so the kind is tested first.
    const bool hasZ = value.IsTable() && !value.At(2).IsNil();
    return hasZ ? ReadPlain<Vec3>(value) : Vec3(ReadPlain<Vec2>(value), 1);
}

std::vector<std::unique_ptr<Object>> ObjectBuilder::Build(const Value& description) {
    // AddItem skips nil and false, so without this check a file that returns nothing would give an
    // empty list instead of an error.
    if (!description.IsTable()) description.Expected("an object or a list of objects");
    AddItem(description, nullptr);
    for (const Unread& entry : unread) {
        reading = entry.component->object.Get();
        const Type& type = entry.component->GetType();
        WithinObject(reading, type.name, [&] { type.Load(entry.component, *entry.fields, *this); });
    }
    // A pass of its own, so that OnValidate finds the fields of the file's other components loaded
    // too.
    for (const Unread& entry : unread) {
        const Component& component = *entry.component;
        WithinObject(component.object.Get(), component.GetType().name, [&] { component.OnValidate(); });
    }
    return std::move(roots);
}

void ObjectBuilder::AddItem(const Value& item, Object* parent) {
    // A condition in a list, as in {hard and Spikes{}}, leaves false or nil when it does not hold,
    // and adds nothing. A true is still a mistake.
    if (item.IsNil() || (item.IsFlag() && !item.AsFlag())) return;
    WithinObject(parent, "an item", [&] {
        if (!item.IsTable()) item.Expected("an object, a component or a list");
        const bool isComponent = !item["@type"].IsNil();
        if (isComponent && !parent) Fail("expected an object, found a component");
        // A table with keys but no type has to be an object, so it needs a name; {} passes as an
        // empty list.
        if (!isComponent && !item.AsTable().entries.empty() && !item["name"].IsText()) item["name"].Expected("a name");
    });

    if (const Value& typeName = item["@type"]; !typeName.IsNil()) {
        const Type* type = Type::Find(typeName.AsText());
        if (!type) typeName.Expected("a component");
        unread.push_back({&parent->Attach(*type), &item});
    } else if (item.AsTable().entries.empty()) {
        // Items of a nested list join the same parent: {{a, b}, c} adds a, b and c in turn.
        for (const Value& each : item.AsTable().items) AddItem(each, parent);
    } else {
        AddObject(item, parent);
    }
}

void ObjectBuilder::AddObject(const Value& description, Object* parent) {
    auto made = std::make_unique<Object>(description["name"].AsText());
    Object& object = parent ? parent->Adopt(std::move(made)) : *roots.emplace_back(std::move(made));
    // The key is a view of the object's own name, which must not change while the builder looks
    // names up.
    byName[object.name].push_back(&object);
    // Comes before the properties, so that a layer given in the file replaces the inherited one.
    if (parent) object.layer = parent->layer;
    for (const auto& entry : description.AsTable().entries) {
        WithinObject(&object, entry.first, [&] { SetProperty(object, entry.first, entry.second); });
    }

    // Its own components before its children's, wherever they are listed.
    const auto firstOwn = std::ssize(unread);
    for (const Value& item : description.AsTable().items) AddItem(item, &object);
    // If a child with component C is listed before the object's own A and B, the tail of the queue
    // reads C, A, B and becomes A, B, C. Being stable, this keeps the order that the children have
    // already settled among themselves.
    std::stable_partition(unread.begin() + firstOwn, unread.end(),
                          [&](const Unread& entry) { return entry.component->object.Get() == &object; });
}

void ObjectBuilder::SetProperty(Object& object, std::string_view key, const Value& value) const {
    const Settings& settings = content.GetSettings();
    if (key == "position") {
        object.localPosition = ReadPlain<Vec3>(value);
    } else if (key == "rotation") {
        object.localRotation = ReadPlain<Quat>(value);
    } else if (key == "scale") {
        object.localScale = ReadScale(value);
    } else if (key == "active") {
        object.activeSelf = value.AsFlag();
    } else if (key == "tag") {
        object.tag = settings.tags[RequireIndexOf(settings.tags, value.AsText(), "tag")];
    } else if (key == "layer") {
        object.layer = RequireIndexOf(settings.layers, value.AsText(), "layer");
    } else if (key != "name") {
        // The name was used when the object was made, so it passes; a misspelt key ends up here.
        Fail("expected name, position, rotation, scale, active, tag or layer");
    }
}

Object& ObjectBuilder::Resolve(const Value& reference) {
    if (reference.IsTable()) return content.InlineTemplate(reference);
    const std::string_view path = reference.AsText();
    if (path.starts_with("res:")) return content.Template(path.substr(4));
    Object* found = nullptr;
    if (reading) found = path.starts_with('#') ? Nearest(path.substr(1)) : reading->Find(path).Get();
    if (!found) reference.Expected("a reference to an object");
    return *found;
}

// Splits Arm/Hand into Arm, which is looked up by name, and Hand, which is sought below it. The
// scope starts at the object being read and widens to its parent each round, so the smallest scope
// with a match wins, and within it the object made first. A candidate that lacks the rest of the
// path is passed over.
Object* ObjectBuilder::Nearest(std::string_view path) const {
    const std::string_view first = path.substr(0, path.find('/'));
    const std::string_view rest = path.substr(std::min(first.size() + 1, path.size()));
    const auto named = byName.find(first);
    if (named == byName.end()) return nullptr;
    for (const Object* scope = reading;; scope = scope->parent) {
        for (Object* candidate : named->second) {
            if (scope && !candidate->IsInside(*scope)) continue;
            if (const Handle<Object> found = candidate->Find(rest)) return found.Get();
        }
        // A null scope comes after the root and admits candidates from the whole file, other roots
        // included. It has to be the last round, as it has no parent to go on to.
        if (!scope) return nullptr;
    }
}

std::shared_ptr<const void>& ObjectBuilder::CacheEntry(const Table& table, std::type_index kind) {
    return content.CacheEntry(table, kind);
}

} // namespace engine
