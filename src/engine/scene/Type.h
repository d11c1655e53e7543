#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Argument.h"

namespace engine {

class Component;
class Reader;
class Value;

/// A value that content sets. `owner` points at the Component, or at the record when the type is a plain record.
class Field {
public:
    explicit Field(std::string_view name) : name(name) {}
    virtual ~Field() = default;

    virtual void Load(void* owner, const Value& value, Reader& reader) const = 0;
    virtual void Copy(void* to, void* from) const = 0;

    /// For clips: how many numbers the field blends as; 0 when it can only jump from value to value.
    virtual int Width() const = 0;
    virtual Vec4 GetNumbers(void* owner) const = 0;
    virtual void SetNumbers(void* owner, Vec4 numbers) const = 0;
    virtual Vec4 ParseNumbers(const Value& value, Reader& reader) const = 0;
    virtual std::any Parse(const Value& value, Reader& reader) const = 0;
    virtual void Set(void* owner, const std::any& parsed) const = 0;

    const std::string name;
};

/// Something a component does when asked by name: by a message, a delayed call, a clip's event or a button.
struct Operation {
    std::string name;
    std::function<void(Component&, const Argument&)> call;
    Argument (*readArgument)(const Value&, Reader&) = nullptr; ///< null when it takes none
};

/// All that the engine knows of one described class. Classes fill it in through TypeInfo.
struct Type {
    /// Null when no class of that name is registered.
    static const Type* Find(std::string_view name);
    static std::vector<const Type*> All();
    static void Register(const Type& (*describe)());

    const Field* FindField(std::string_view fieldName) const;
    const Operation* FindOperation(std::string_view operationName) const;
    /// Sets fields from a table, in the order they are described. A key that is no field is a mistake.
    void Load(void* owner, const Value& table, Reader& reader) const;
    void Copy(void* to, void* from) const;

    std::string name;
    std::unique_ptr<Component> (*create)() = nullptr;
    std::vector<std::unique_ptr<const Field>> fields;
    std::vector<Operation> operations;
    /// Each gives the templates that a component loads by paths of the code's making, for the content check.
    std::vector<std::function<std::vector<std::string>(const Component&)>> namedTemplates;
};

std::string QualifiedName(const std::type_info& type);
/// A class's name without its namespaces.
std::string PlainName(const std::type_info& type);

} // namespace engine
