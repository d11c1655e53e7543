// Pools keep what is no longer needed, and hand it out again, oldest first.
#pragma once

#include <deque>
#include <vector>

#include "game/core/Prelude.h"

/// A pool of copies of a sample: an object, or a component of one.
template <class T>
class ObjectPool {
public:
    explicit ObjectPool(Handle<T> sample) : _sample(sample) {}

    /// An active element: a stored one, or else a new copy beside the sample.
    Handle<T> Get() {
        if (_poolElements.empty()) {
            Object& sample = ObjectOf(*_sample);
            _poolElements.push_back(Select<T>(*sample.Instantiate(sample.Parent())));
        }
        const Handle<T> element = _poolElements.front();
        _poolElements.pop_front();
        ObjectOf(*element).SetActive(true);
        return element;
    }

    void Store(Handle<T> element) {
        ObjectOf(*element).SetActive(false);
        _poolElements.push_back(element);
    }

private:
    static Object& ObjectOf(Object& element) { return element; }
    static Object& ObjectOf(const Component& element) { return *element.object; }

    Handle<T> _sample;
    std::deque<Handle<T>> _poolElements;
};

using SceneObjectPool = ObjectPool<Object>;

/// Holds a list that is to be used again.
template <class T>
struct ListPoolElement {
    void Create(std::vector<T> list) { List = std::move(list); }
    void Clear() { List.clear(); }

    std::vector<T> List;
};

template <class T>
class IListPool {
public:
    virtual ~IListPool() = default;
    virtual ListPoolElement<T> GetList() = 0;
    virtual void StoreListElement(ListPoolElement<T> element) = 0;
};
