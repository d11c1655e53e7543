#pragma once

#include "game/core/Prelude.h"

/// Fetches a component, adding one when the object has none.
struct Extension {
    template <class T>
    static Handle<T> GetOrAddComponent(Handle<Object> gameObject) {
        if (!gameObject) return {};
        const Handle<T> present = gameObject->Get<T>();
        return present ? present : gameObject->Add<T>();
    }

    template <class T>
    static Handle<T> GetOrAddComponent(const Component& component) {
        return GetOrAddComponent<T>(component.object);
    }
};
