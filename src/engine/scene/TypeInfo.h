// How a class describes itself once, for loading, copying, clips, messages, delayed calls and buttons.
//
//   void Turret::Describe(TypeInfo<Turret>& type) {
//       type.Inherit<Gun>();
//       type.Field("range", &Turret::range);
//       type.Operation("FireAway", &Turret::FireAway);
//       type.Static(shotsFired);
//   }
//   const Registered<Turret> registered;
//
// A plain struct with a Describe is a record: it can be a field, written as a table.
#pragma once

#include <type_traits>

#include "engine/resources/Codec.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/LaunchState.h"
#include "engine/scene/Type.h"

namespace engine {
namespace detail {

template <class T>
T& Owner(void* owner) {
    if constexpr (std::derived_from<T, Component>) {
        return static_cast<T&>(*static_cast<Component*>(owner));
    } else {
        return *static_cast<T*>(owner);
    }
}

/// The part of a field that depends only on the type of its value.
template <class V>
class TypedField : public Field {
public:
    using Field::Field;

    void Load(void* owner, const Value& value, Reader& reader) const final { Store(owner, Read<V>(value, reader)); }

    void Copy(void* to, void* from) const final {
        V value = Fetch(from);
        Repoint(value);
        Store(to, std::move(value));
    }

    int Width() const final {
        if constexpr (OneOf<V, Vec2, Vec3, Vec4>) return V::length();
        return std::same_as<V, Color> ? 4 : Blends;
    }
    Vec4 GetNumbers(void* owner) const final { return ToNumbers(Fetch(owner)); }
    Vec4 ParseNumbers(const Value& value, Reader& reader) const final { return ToNumbers(Read<V>(value, reader)); }

    void SetNumbers([[maybe_unused]] void* owner, [[maybe_unused]] Vec4 n) const final {
        if constexpr (OneOf<V, int, float>) {
            Store(owner, static_cast<V>(n.x));
        } else if constexpr (std::same_as<V, Color>) {
            Store(owner, {n.x, n.y, n.z, n.w});
        } else if constexpr (Blends) {
            Store(owner, V(n));
        }
    }

    std::any Parse(const Value& value, Reader& reader) const final { return Read<V>(value, reader); }
    void Set(void* owner, const std::any& parsed) const final { Store(owner, std::any_cast<const V&>(parsed)); }

private:
    static constexpr bool Blends = OneOf<V, int, float, Vec2, Vec3, Vec4, Color>;

    static Vec4 ToNumbers([[maybe_unused]] const V& value) {
        Vec4 numbers(0);
        if constexpr (OneOf<V, int, float>) {
            numbers.x = static_cast<float>(value);
        } else if constexpr (std::same_as<V, Color>) {
            numbers = {value.r, value.g, value.b, value.a};
        } else if constexpr (Blends) {
            for (int i = 0; i < V::length(); ++i) numbers[i] = value[i];
        }
        return numbers;
    }

    virtual V Fetch(void* owner) const = 0;
    virtual void Store(void* owner, V value) const = 0;
};

template <class T, class V>
class MemberField final : public TypedField<V> {
public:
    MemberField(std::string_view name, V T::*member) : TypedField<V>(name), member(member) {}

private:
    V Fetch(void* owner) const override { return Owner<T>(owner).*member; }
    void Store(void* owner, V value) const override { Owner<T>(owner).*member = std::move(value); }

    V T::*member;
};

template <class T, class V, class Getter, class Setter>
class PropertyField final : public TypedField<V> {
public:
    PropertyField(std::string_view name, Getter get, Setter set) : TypedField<V>(name), get(get), set(set) {}

private:
    V Fetch(void* owner) const override { return std::invoke(get, Owner<T>(owner)); }
    void Store(void* owner, V value) const override { std::invoke(set, Owner<T>(owner), std::move(value)); }

    Getter get;
    Setter set;
};

/// Carries an operation's parameter of type `P` in an Argument.
template <class P>
struct Parameter {
    using Held = std::conditional_t<std::same_as<P, std::string_view>, std::string, P>;

    static Argument Parse(const Value& value, Reader& reader) { return Read<Held>(value, reader); }
    static P From(const Argument& argument) {
        if (const auto* held = std::get_if<Held>(&argument)) return *held;
        if constexpr (std::same_as<P, int>) { // a clip's event gives every number as a float
            if (const auto* number = std::get_if<float>(&argument)) return static_cast<int>(*number);
        }
        Fail("the operation needs an argument of another kind");
    }
};

/// An enumeration travels as its number, and content spells it by name.
template <class P>
requires std::is_enum_v<P>
struct Parameter<P> {
    static Argument Parse(const Value& value, Reader& reader) { return static_cast<int>(Read<P>(value, reader)); }
    static P From(const Argument& argument) { return static_cast<P>(Parameter<int>::From(argument)); }
};

template <class T>
struct Parameter<Handle<T>> {
    static Argument Parse(const Value& value, Reader& reader) {
        Object& target = reader.Resolve(value);
        Select<T>(target);
        return Handle<Object>(target);
    }
    static Handle<T> From(const Argument& argument) {
        const auto* target = std::get_if<Handle<Object>>(&argument);
        return target && *target ? Select<T>(**target) : Handle<T>();
    }
};

template <class Method>
struct Signature;
template <class Result, class... Params>
struct Signature<Result (*)(Params...)> {
    static_assert(sizeof...(Params) <= 1, "an operation called by name takes one argument at most");

    template <class Self, class Method>
    static Result Call(Self& self, Method method, [[maybe_unused]] const Argument& argument) {
        if constexpr (std::is_member_pointer_v<Method>) {
            return (self.*method)(Parameter<std::remove_cvref_t<Params>>::From(argument)...);
        } else {
            return method(Parameter<std::remove_cvref_t<Params>>::From(argument)...);
        }
    }
    static auto ArgumentReader() {
        return decltype(Operation::readArgument){&Parameter<std::remove_cvref_t<Params>>::Parse...};
    }
};
template <class Result, class T, class... Params>
struct Signature<Result (T::*)(Params...)> : Signature<Result (*)(Params...)> {};
template <class Result, class T, class... Params>
struct Signature<Result (T::*)(Params...) const> : Signature<Result (*)(Params...)> {};

template <class Described>
void RunDescribe(void (*describe)(TypeInfo<Described>&), Type& type) {
    TypeInfo<Described> info(type);
    describe(info);
}

} // namespace detail

template <class T>
class TypeInfo {
public:
    explicit TypeInfo(Type& type) : type(type) {}

    /// Takes over a base class's fields and operations. A class without a Describe of its own does so by itself.
    template <class Base>
    void Inherit() {
        if constexpr (requires { &Base::Describe; }) detail::RunDescribe(&Base::Describe, type);
    }

    /// A member that content can set and clips can animate. Only described members are carried into a copy.
    template <class V, class Declarer>
    void Field(std::string_view name, V Declarer::*member) {
        type.fields.push_back(std::make_unique<detail::MemberField<T, V>>(name, member));
    }

    /// A field behind a getter and a setter.
    template <class Getter, class Setter>
    void Property(std::string_view name, Getter get, Setter set) {
        using V = std::remove_cvref_t<std::invoke_result_t<Getter, T&>>;
        type.fields.push_back(std::make_unique<detail::PropertyField<T, V, Getter, Setter>>(name, get, set));
    }

    /// A method that can be called by name, with at most one parameter: bool, int, float, an enumeration, a string or a
    /// Handle.
    /// One that returns a Routine is started on the component under that name.
    template <class Method>
    void Operation(std::string_view name, Method method) {
        using Signature = detail::Signature<Method>;
        auto call = [method, routineName = std::string(name)](Component& component, const Argument& argument) {
            T& self = static_cast<T&>(component);
            if constexpr (std::same_as<decltype(Signature::Call(self, method, argument)), Routine>) {
                self.StartRoutine(Signature::Call(self, method, argument), routineName);
            } else {
                Signature::Call(self, method, argument);
            }
        };
        type.operations.push_back({std::string(name), std::move(call), Signature::ArgumentReader()});
    }

    /// Templates that the class loads by paths of its own making rather than by references in content, so that the
    /// content check loads them too. `list` is given a component whose fields are read, before it is created.
    template <class List>
    void Templates(List list) {
        type.namedTemplates.emplace_back([list](const Component& component) -> std::vector<std::string> {
            return std::invoke(list, static_cast<const T&>(component));
        });
    }

    /// Class-wide variables, which get their initial values back whenever the application is launched anew.
    template <class... Variables>
    void Static(Variables&... variables) {
        ResetAtLaunch(variables...);
    }

private:
    Type& type;
};

template <class T>
const Type& TypeOf() {
    static const Type described = [] {
        Type type;
        type.name = PlainName(typeid(T));
        TypeInfo<T> info(type);
        if constexpr (std::derived_from<T, Component>) {
            type.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
            detail::RunDescribe(&Component::DescribeSwitch, type);
        }
        info.template Inherit<T>();
        return type;
    }();
    return described;
}

/// Makes components known to content under their class names. Define one in the source file, outside any function.
template <class... Components>
struct Registered {
    Registered() noexcept { (Type::Register(&TypeOf<Components>), ...); }
};

template <class T>
concept Record = !std::derived_from<T, Component> && requires(TypeInfo<T> & type) {
    T::Describe(type);
};

template <Record T>
struct Codec<T> {
    static T Read(const Value& value, Reader& reader) {
        T record{};
        TypeOf<T>().Load(&record, value, reader);
        return record;
    }
    static void Repoint(T& record) { TypeOf<T>().Copy(&record, &record); }
};

/// A record that is read once and shared by every copy, for large or immutable data without handles into the scene.
template <Record T>
struct Codec<std::shared_ptr<const T>> {
    static std::shared_ptr<const T> Read(const Value& value, Reader& reader) {
        return reader.Shared<T>(value, [&] { return engine::Read<T>(value, reader); });
    }
};

} // namespace engine
