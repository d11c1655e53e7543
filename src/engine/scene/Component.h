#pragma once

#include <exception>

#include "engine/scene/Argument.h"
#include "engine/scene/Handle.h"

namespace engine {

class Object;
struct Type;
template <class T>
class TypeInfo;

/// One ability of an object: a sprite, a collider, a rule of the game. Rules derive from Behaviour.
class Component : public Entity {
public:
    /// Reads and assigns like a bool; switching it starts or stops the component.
    class Switch {
    public:
        Switch(const Switch&) = delete;
        Switch& operator=(bool value);
        Switch& operator=(const Switch& other) { return *this = other.on; }
        operator bool() const { return on; }

    private:
        friend class Component;
        explicit Switch(Component& owner) : owner(owner) {}

        Component& owner;
        bool on = true;
    };

    virtual ~Component() = default;

    static void DescribeSwitch(TypeInfo<Component>& type);

    const Type& GetType() const { return *componentType; }
    /// Enabled, on an object that is active in the hierarchy.
    bool IsRunning() const { return running; }
    /// Takes this component off its object at the end of the frame.
    void Remove();

    /// Runs `callback`; if it throws, logs an error with this component's path and carries on.
    template <class Callback>
    void Guard(Callback&& callback) {
        try {
            callback();
        } catch (const std::exception& failure) {
            Report(failure);
        }
    }

    Handle<Object> object; ///< the object that carries this component
    Switch enabled{*this};

protected:
    Component() = default;

    /// Once, when the object is first active, even if the component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Once, after OnDisable, if OnCreate ran.
    virtual void OnDestroy() {}
    /// When the whole content file has been read, templates too. Throw to report a mistake in it.
    virtual void OnValidate() const {}

private:
    friend class Object;
    friend class ObjectBuilder;

    /// Runs whichever of OnCreate, OnEnable and OnDisable is due. Safe to call from inside them.
    void Refresh();
    void Finish();
    void Report(const std::exception& failure) const;
    virtual void RunningChanged() {}
    virtual void ObjectDeactivated() {}

    const Type* componentType = nullptr;
    bool created = false;
    bool running = false;
    bool finished = false;
};

} // namespace engine
