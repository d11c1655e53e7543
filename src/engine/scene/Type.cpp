/*
 * Collects the describe functions of registered classes, turns them into a map by name on the
 * first lookup, and loads and copies values through the described fields. A class registered after
 * that first lookup is not found, because the map is built once.
 */
#include "engine/scene/Type.h"

#include <cstdlib>
#include <map>

#include <cxxabi.h>

#include "engine/resources/Reader.h"

namespace engine {
namespace {

std::vector<const Type& (*)()>& Describers() {
    // Local to the function, so that it exists whichever source file's static registers first.
    static std::vector<const Type& (*)()> describers;
    return describers;
}

/// Built on first use, when every static of the program has its initial value.
const std::map<std::string_view, const Type*>& Registry() {
    static const auto registry = [] {
        std::map<std::string_view, const Type*> types;
        for (const auto describe : Describers()) {
            const Type& type = describe();
            // The keys are views into the types' own names, so the described types must stay where
            // they are. Namespaces are not part of a name: two classes that differ only in theirs
            // collide here.
            if (!types.emplace(type.name, &type).second) Fail("two components are named {}", type.name);
        }
        return types;
    }();
    return registry;
}

} // namespace

const Type* Type::Find(std::string_view name) {
    const auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : found->second;
}

std::vector<const Type*> Type::All() {
    std::vector<const Type*> types;
    for (const auto& entry : Registry()) types.push_back(entry.second);
    return types;
}

void Type::Register(const Type& (*describe)()) {
    Describers().push_back(describe);
}

const Field* Type::FindField(std::string_view fieldName) const {
    const auto found = std::ranges::find_if(fields, [&](const auto& field) { return field->name == fieldName; });
    return found == fields.end() ? nullptr : found->get();
}

const Operation* Type::FindOperation(std::string_view operationName) const {
    // From the back, so that a class's own operation hides an inherited one.
    const auto found = std::find_if(operations.rbegin(), operations.rend(),
                                    [&](const Operation& operation) { return operation.name == operationName; });
    return found == operations.rend() ? nullptr : &*found;
}

void Type::Load(void* owner, const Value& table, Reader& reader) const {
    if (!table.AsTable().items.empty()) Fail("expected named fields, found a list");
    // All keys are checked before the first field is set, so an unknown one leaves the owner
    // unchanged. Keys that begin with '@' pass without a field.
    for (const auto& [key, value] : table.AsTable().entries) {
        if (key.front() == '@' || FindField(key)) continue;
        std::string known;
        for (const auto& field : fields) known += " " + field->name;
        Fail("no field \"{}\"; expected one of:{}", key, known);
    }
    for (const auto& field : fields) {
        const Value& value = table[field->name];
        // An absent field keeps the value that the owner already has.
        if (!value.IsNil()) Within(field->name, [&] { field->Load(owner, value, reader); });
    }
}

void Type::Copy(void* to, void* from) const {
    for (const auto& field : fields) field->Copy(to, from);
}

std::string QualifiedName(const std::type_info& type) {
    // The demangler allocates its result with malloc, hence free, and gives null on failure, when
    // the raw name has to do.
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    return demangled ? demangled.get() : type.name();
}

std::string PlainName(const std::type_info& type) {
    std::string name = QualifiedName(type);
    // "engine::Pool<game::Shot>" becomes "engine::Pool" and then "Pool". Cutting the arguments off
    // first matters, or the last colon would be the one before "Shot". Without a colon, npos + 1
    // wraps to 0 and keeps the whole name.
    name = name.substr(0, name.find_first_of("<*"));
    return name.substr(name.rfind(':') + 1);
}

} // namespace engine
