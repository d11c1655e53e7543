// Bases for managers of which one instance is wanted. A manager that overrides OnCreate calls its base's first.
#pragma once

#include "game/core/Prelude.h"

namespace Core::Singleton {

/// Looked up in the open scenes when first asked for; a second one destroys itself.
template <class T>
class AbstractSingleton : public Behaviour {
public:
    static Handle<T> Instance() { return Scenes::FindCached(s_Instance); }

protected:
    void OnCreate() override {
        if (s_Instance && s_Instance.Get() != this) {
            Log::Info("{}", s_Instance->object->name);
            Log::Info("Destroy by awakke");
            object->Destroy();
        } else {
            s_Instance = static_cast<T*>(this);
        }
    }

private:
    static inline Handle<T> s_Instance;
};

} // namespace Core::Singleton

namespace Common {

/// The instance is whichever was created last.
template <class T>
class StaticSingleton : public Behaviour {
public:
    static Handle<T> Instance() { return instance; }

    void OnApplicationQuit() override {
        instance = nullptr;
        object->Destroy();
    }

protected:
    void OnCreate() override { instance = static_cast<T*>(this); }

private:
    static inline Handle<T> instance;
};

/// A second one destroys itself.
template <class T>
class Singleton : public StaticSingleton<T> {
protected:
    void OnCreate() override {
        if (this->Instance()) {
            this->object->Destroy();
        } else {
            StaticSingleton<T>::OnCreate();
        }
    }
};

/// Outlives scene loads; a second one takes the first one's place.
template <class T>
class PersistentSingleton : public StaticSingleton<T> {
protected:
    void OnCreate() override {
        StaticSingleton<T>::OnCreate();
        this->object->KeepAcrossScenes();
    }
};

} // namespace Common

namespace Utility {

using Common::PersistentSingleton;
using Common::Singleton;
using Common::StaticSingleton;

} // namespace Utility
