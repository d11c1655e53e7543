/*
 * Binds operations named in content to live components and calls them. Names are looked up once,
 * when content is read, so a call needs only the handle, the operation and the argument.
 */
#include "engine/scene/Event.h"

namespace engine {
namespace {

Binding ReadBinding(const Value& value, Reader& reader) {
    const Object& target = reader.Resolve(value.At(0));
    const std::string& name = value.At(1).AsText();
    // The first component that has the operation wins. If that one takes no argument but content
    // gives one, reading fails; later components are not tried.
    for (const auto& component : target.Components()) {
        const Operation* operation = component->GetType().FindOperation(name);
        if (!operation) continue;
        if (value.At(2).IsNil()) return {*component, operation, {}};
        if (!operation->readArgument) Fail("\"{}\" takes no argument", name);
        return {*component, operation, operation->readArgument(value.At(2), reader)};
    }
    Fail(R"(no component of "{}" has the operation "{}")", target.Path(), name);
}

} // namespace

std::vector<Binding> Binding::ReadAll(const Value& value, Reader& reader) {
    if (value.At(0).IsText()) return {ReadBinding(value, reader)};
    std::vector<Binding> bindings;
    for (const Value& item : value.AsTable().items) bindings.push_back(ReadBinding(item, reader));
    return bindings;
}

void Binding::Call(const Argument& offered) const {
    // The handle reads empty once the component is destroyed, and the call then does nothing.
    if (!target) return;
    target->Guard(
        [&] { operation->call(*target, std::holds_alternative<std::monostate>(argument) ? offered : argument); });
}

void Binding::Repoint() {
    engine::Repoint(target);
    // An object passed as the argument may lie in the copied subtree too.
    if (auto* object = std::get_if<Handle<Object>>(&argument)) engine::Repoint(*object);
}

} // namespace engine
