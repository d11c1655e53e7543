#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Ease.h"
#include "engine/resources/Codec.h"
#include "engine/scene/Type.h"

namespace engine {

/// The keys of one property of one object.
class Track {
public:
    /// The object, and the component if the property is a field.
    struct Target {
        Handle<Object> object;
        Handle<Component> component;
    };

    Track(const Value& description, Reader& reader);

    float Length() const;
    bool IsOnComponent() const { return type != nullptr; }
    /// Empty when the object or the component is not there.
    Target Find(Object& root) const;
    void Apply(const Target& target, float time) const;

    std::string path;
    std::string property;

private:
    enum class Kind { Position, Rotation, Scale, Active, Field };

    struct Key {
        float time = 0;
        Ease ease = Ease::Linear;
        Vec4 numbers{0};
        std::any other; ///< a value that cannot blend
    };

    void ReadProperty();
    Key ReadKey(float time, const Value& value, Reader& reader) const;
    Vec4 Blend(std::size_t from, float time) const;
    Vec4 Slope(std::size_t key) const;
    Vec4 Get(const Target& target) const;
    void Set(const Target& target, Vec4 numbers) const;

    Kind kind = Kind::Field;
    const Type* type = nullptr;
    const Field* field = nullptr;
    int channel = -1; ///< of a vector or colour; -1 for all of it
    bool smooth = false;
    float cycle = 0; ///< the length of a run of frames, which repeats
    std::vector<Key> keys;
};

/// An animation: tracks that move properties, and events that call operations. Immutable, and shared by all who play
/// it.
struct Clip {
    enum class Wrap { Once, Loop, PingPong };

    struct Cue {
        float time = 0;
        std::string operation;
        std::string target;
        Argument argument;
    };

    /// Throws unless every track and event finds its target below `root`.
    void Validate(Object& root) const;

    float length = 0; ///< seconds
    Wrap wrap = Wrap::Once;
    std::vector<Track> tracks;
    std::vector<Cue> events; ///< in order of time
};

using ClipRef = std::shared_ptr<const Clip>;

template <>
struct Codec<ClipRef> {
    static ClipRef Read(const Value& value, Reader& reader);
};

} // namespace engine
