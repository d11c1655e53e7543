#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace engine {

/// Names one object or component for good: no other ever gets the same id.
struct EntityId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0; // 0 names nothing

    bool IsAlive() const { return generation != 0 && generations[slot] == generation; }
    bool operator==(const EntityId&) const = default;

private:
    friend class Entity;
    static inline std::vector<std::uint32_t> generations;
};

/// What objects and components share: an identity that handles can check.
class Entity {
public:
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    EntityId Id() const { return id; }
    bool IsAlive() const { return id.IsAlive(); }
    /// While a subtree that holds this entity is being copied, its counterpart in the copy; else the entity itself.
    Entity& Counterpart() { return copy ? *copy : *this; }

protected:
    Entity();
    ~Entity() { Retire(); }

private:
    friend class Object;

    /// Empties every handle to this entity. Its memory stays until the end of the frame, so running code is safe.
    void Retire();

    EntityId id;
    Entity* copy = nullptr;
};

[[noreturn]] void FailEmptyHandle(const std::type_info& pointerType);

/// A checked reference to an object or component. It reads as empty once the target is destroyed; using it then throws.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : target(target), id(target ? target->Id() : EntityId()) {}
    Handle(T& target) : Handle(&target) {}
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Handle(const Handle<Derived>& other)
        : Handle(other.Get()) {}

    /// The target or null; not to be kept across frames.
    T* Get() const { return id.IsAlive() ? target : nullptr; }
    explicit operator bool() const { return id.IsAlive(); }

    T& operator*() const {
        if (!id.IsAlive()) FailEmptyHandle(typeid(T*));
        return *target;
    }
    T* operator->() const { return &**this; }

    /// The same target as a derived type; empty when it is not one.
    template <class Derived>
    Handle<Derived> As() const {
        return dynamic_cast<Derived*>(Get());
    }

    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }

private:
    T* target = nullptr;
    EntityId id;
};

} // namespace engine
