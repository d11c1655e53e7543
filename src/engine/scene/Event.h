#pragma once

#include <functional>
#include <vector>

#include "engine/resources/Codec.h"
#include "engine/scene/Type.h"

namespace engine {

/// An operation that content has wired up: `{ "#Canvas", "ShowMenu", argument }`.
struct Binding {
    /// One binding, or a list of them.
    static std::vector<Binding> ReadAll(const Value& value, Reader& reader);

    /// `offered` is used when content gave no argument.
    void Call(const Argument& offered) const;
    void Repoint();

    Handle<Component> target;
    const Operation* operation = nullptr;
    Argument argument;
};

/// Something that others can listen to. As a described field it also takes bindings from content, which run first.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    /// Listens for as long as `owner` lives.
    void AddListener(const Entity& owner, Listener listener) {
        std::erase_if(listeners, [](const Entry& entry) { return entry.IsOrphan(); });
        listeners.push_back({owner.Id(), std::move(listener)});
    }
    /// For a listener that outlives the event.
    void AddListener(Listener listener) { listeners.push_back({{}, std::move(listener)}); }
    void RemoveListener(const Entity& owner) {
        std::erase_if(listeners, [&](const Entry& entry) { return entry.owner == owner.Id(); });
    }
    /// Drops the listeners that code added.
    void RemoveAllListeners() { listeners.clear(); }

    void operator()(Args... args) const {
        const Event snapshot = *this; // a listener may change or destroy the event
        Argument offered;
        if constexpr (sizeof...(Args) == 1 &&
                      (OneOf<std::remove_cvref_t<Args>, bool, int, float, std::string> && ...)) {
            ((offered = args), ...);
        }
        for (const Binding& binding : snapshot.bindings) binding.Call(offered);
        for (const Entry& entry : snapshot.listeners) {
            if (!entry.IsOrphan()) entry.listener(args...);
        }
    }

private:
    friend struct Codec<Event>;

    struct Entry {
        bool IsOrphan() const { return owner != EntityId() && !owner.IsAlive(); }

        EntityId owner;
        Listener listener;
    };

    std::vector<Binding> bindings;
    std::vector<Entry> listeners;
};

template <class... Args>
struct Codec<Event<Args...>> {
    static Event<Args...> Read(const Value& value, Reader& reader) {
        Event<Args...> event;
        event.bindings = Binding::ReadAll(value, reader);
        return event;
    }
    /// A copy keeps the bindings, but not the listeners that code gave the original.
    static void Repoint(Event<Args...>& event) {
        event.RemoveAllListeners();
        for (Binding& binding : event.bindings) binding.Repoint();
    }
};

} // namespace engine
