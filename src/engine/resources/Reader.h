#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string_view>
#include <typeindex>

#include "engine/core/Log.h"
#include "engine/resources/Value.h"
#include "engine/scene/Handle.h"

namespace engine {

class Object;

/// What a field can ask for while it is read from a content file.
class Reader {
public:
    /// The object that a reference names, seen from the object being read:
    ///   "." itself, ".." its parent, "Arm/Hand" a descendant, "#Hand" the nearest object of that name in the file,
    ///   "res:Boss/Rocket" a template from the resource folder, or a table that spells out a template on the spot.
    virtual Object& Resolve(const Value& reference) = 0;

    /// Makes a `T` from a table once, however many objects share that table.
    template <class T, class Make>
    std::shared_ptr<const T> Shared(const Value& table, Make make) {
        auto& cached = CacheEntry(table.AsTable(), typeid(T));
        if (!cached) cached = std::make_shared<const T>(make());
        return std::static_pointer_cast<const T>(cached);
    }

protected:
    ~Reader() = default;

private:
    virtual std::shared_ptr<const void>& CacheEntry(const Table& table, std::type_index kind) = 0;
};

/// Runs `work`, putting `where` in front of the reason if it fails.
template <class Work>
decltype(auto) Within(std::string_view where, Work&& work) {
    try {
        return work();
    } catch (const std::exception& failure) {
        Fail("{}: {}", where, failure.what());
    }
}

} // namespace engine
