/*
 * Turns a described animation into a Clip and writes its values to objects. ReadClip builds the
 * tracks and sorted events; the Track constructor settles which property is meant before it reads
 * any key, since the form of a key depends on that. In play, Find resolves a track's path to an
 * object and perhaps a component, and Apply picks the keys around a time, blends them and sets the
 * result. Reading fails on a track without keys or with keys out of order, and the lookups in
 * Apply, Blend and Length rely on that.
 */
#include "engine/animation/Clip.h"

#include "engine/resources/ObjectBuilder.h"

namespace engine {
namespace {

void AllowKeys(const Value& table, std::initializer_list<std::string_view> known) {
    for (const auto& entry : table.AsTable().entries) {
        // An unknown name is an error, so a misspelt setting cannot pass unnoticed.
        if (std::ranges::find(known, entry.first) == known.end()) Fail("\"{}\" has no meaning here", entry.first);
    }
}

/// Takes what stands before the next dot off `text`.
std::string_view TakeWord(std::string_view& text) {
    const std::string_view word = text.substr(0, text.find('.'));
    // Drops the dot as well: "position.x" gives "position" and leaves "x". Without a dot the whole
    // text is taken, and the min keeps the removal within its size.
    text.remove_prefix(std::min(word.size() + 1, text.size()));
    return word;
}

Clip::Cue ReadCue(const Value& value, Reader& reader) {
    AllowKeys(value, {"target"});
    Clip::Cue cue{ReadPlain<float>(value.At(0)), value.At(1).AsText(),
                  ReadOr<std::string>(value["target"], reader, "")};
    const Value& argument = value.At(2);
    if (argument.IsFlag()) {
        cue.argument = argument.AsFlag();
    } else if (argument.IsNumber()) {
        cue.argument = ReadPlain<float>(argument);
    } else if (!argument.IsNil()) {
        cue.argument = argument.AsText();
    }
    return cue;
}

Clip ReadClip(const Value& value, Reader& reader) {
    AllowKeys(value, {"length", "wrap", "events"});
    Clip clip;
    clip.wrap = ReadOr(value["wrap"], reader, Clip::Wrap::Once);
    for (const Value& item : value.AsTable().items) {
        // Nil and flag items stand for no track and are passed over.
        if (item.IsNil() || item.IsFlag()) continue;
        clip.length = std::max(clip.length, clip.tracks.emplace_back(item, reader).Length());
    }
    if (!value["events"].IsNil()) {
        for (const Value& item : value["events"].AsTable().items) clip.events.push_back(ReadCue(item, reader));
        // Stable, so events at the same time keep their written order. The last element is then
        // the latest event, which the length check below relies on.
        std::ranges::stable_sort(clip.events, {}, &Clip::Cue::time);
    }
    const float lastEvent = clip.events.empty() ? 0 : clip.events.back().time;
    // Without a given length, the clip lasts as long as its longest track or its last event:
    // tracks of 1 s and an event at 1.5 s give 1.5 s. A given length may cut tracks short, but not
    // events.
    clip.length = ReadOr(value["length"], reader, std::max(clip.length, lastEvent));
    if (lastEvent > clip.length) Fail("the event \"{}\" comes after the end", clip.events.back().operation);
    return clip;
}

} // namespace

Track::Track(const Value& description, Reader& reader)
    : path(description.At(0).AsText()), property(description.At(1).AsText()) {
    Within(fmt::format("\"{}\" {}", path, property), [&] {
        AllowKeys(description, {"smooth", "frames", "fps"});
        ReadProperty();
        smooth = ReadOr(description["smooth"], reader, false);
        if (const Value& frames = description["frames"]; !frames.IsNil()) {
            // The lower bound on fps avoids a division by zero. At 10 fps, three frames get keys
            // at 0, 0.1 and 0.2, and `cycle` ends at 0.3, so the last frame is shown as long as
            // the others.
            const float frameTime = 1 / std::max(ReadPlain<float>(description["fps"]), 0.01f);
            for (const Value& frame : frames.AsTable().items) {
                keys.push_back(ReadKey(cycle, frame, reader));
                keys.back().ease = Ease::Step;
                cycle += frameTime;
            }
        }
        // The first two items are the path and the property, so keys start at the third.
        for (const Value& key : std::span(description.AsTable().items).subspan(2)) {
            keys.push_back(ReadKey(ReadPlain<float>(key.At(0)), key.At(1), reader));
            // The ease belongs to the stretch that leads up to this key, not the one that follows
            // it.
            keys.back().ease = ReadOr(key.At(2), reader, kind == Kind::Active ? Ease::Step : Ease::Linear);
        }
        if (keys.empty()) Fail("expected keys");
        if (!std::ranges::is_sorted(keys, {}, &Key::time)) Fail("expected the keys in order of time");
    });
}

void Track::ReadProperty() {
    std::string_view rest = property;
    const std::string_view first = TakeWord(rest);
    constexpr std::array<std::string_view, 4> own{"position", "rotation", "scale", "active"};
    // The index found is used as the Kind, so this list must keep the order of the enum. A word
    // that is not in it gives 4, which is Kind::Field.
    kind = static_cast<Kind>(std::ranges::find(own, first) - own.begin());
    int width = kind == Kind::Active ? 0 : 3;
    if (kind == Kind::Field) {
        type = Type::Find(first);
        field = type ? type->FindField(TakeWord(rest)) : nullptr;
        if (!field) Fail("expected position, rotation, scale, active or Component.field");
        width = field->Width();
    }
    if (rest.empty()) return;
    const std::size_t letter = std::string_view("xyzwrgba").find(rest);
    channel = static_cast<int>(letter % 4);
    // Both xyzw and rgba map to 0 to 3, so "g" is at 5 and gives channel 1. A letter not found
    // must be tested separately, because npos also leaves a remainder of 3. Active has width 0 and
    // so accepts no channel.
    if (rest.size() > 1 || letter == std::string_view::npos || channel >= width) Fail("there is no such channel");
}

Track::Key Track::ReadKey(float time, const Value& value, Reader& reader) const {
    Key key{time};
    if (channel >= 0) {
        key.numbers[channel] = ReadPlain<float>(value);
    } else if (kind == Kind::Position) {
        key.numbers = Vec4(ReadPlain<Vec3>(value), 0);
    } else if (kind == Kind::Rotation) {
        key.numbers = value.IsNumber() ? Vec4(0, 0, ReadPlain<float>(value), 0) : Vec4(ReadPlain<Vec3>(value), 0);
    } else if (kind == Kind::Scale) {
        key.numbers = Vec4(ReadScale(value), 0);
    } else if (kind == Kind::Active) {
        key.numbers.x = value.AsFlag() ? 1 : 0;
    } else if (field->Width() > 0) {
        key.numbers = field->ParseNumbers(value, reader);
    } else {
        key.other = field->Parse(value, reader);
    }
    return key;
}

float Track::Length() const {
    return cycle > 0 ? cycle : keys.back().time;
}

Track::Target Track::Find(Object& root) const {
    const Handle<Object> object = root.Find(path);
    if (!object || !type) return {object};
    for (const auto& component : object->Components()) {
        if (&component->GetType() == type) return {object, *component};
    }
    // A missing component also gives an empty object, so callers need to test only `object`.
    return {};
}

void Track::Apply(const Target& target, float time) const {
    // At exactly `cycle` the time is not wrapped, so a clip that stops there holds its last frame
    // instead of jumping to the first.
    if (time > cycle && cycle > 0) time = std::fmod(time, cycle);
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    const std::size_t from = next == keys.begin() ? 0 : next - keys.begin() - 1;
    if (keys[from].other.has_value()) {
        field->Set(target.component.Get(), keys[from].other);
        return;
    }

    // Before the first key and after the last, the nearest key's value holds.
    Vec4 numbers = next == keys.begin() || next == keys.end() ? keys[from].numbers : Blend(from, time);
    // The other channels are read from the target as it is now, so separate tracks can drive x and
    // y of one position.
    if (channel >= 0) {
        const float value = numbers[channel];
        numbers = Get(target);
        numbers[channel] = value;
    }
    Set(target, numbers);
}

Vec4 Track::Blend(std::size_t from, float time) const {
    const Key& a = keys[from];
    const Key& b = keys[from + 1];
    // Never zero here: Apply chose the later key as the first one strictly after `time`, and the
    // earlier one is not after it.
    const float span = b.time - a.time;
    const float t = Eased(b.ease, (time - a.time) / span);
    if (!smooth) return a.numbers + (b.numbers - a.numbers) * t;

    const float u = 1 - t; // a Hermite curve
    // The slopes are per second, and `span` scales them to this stretch.
    return a.numbers * (u * u * (1 + 2 * t)) + b.numbers * (t * t * (1 + 2 * u)) +
           (Slope(from) * u - Slope(from + 1) * t) * (t * u * span);
}

Vec4 Track::Slope(std::size_t key) const {
    const Key& before = keys[key > 0 ? key - 1 : key];
    const Key& after = keys[std::min(key + 1, keys.size() - 1)];
    const Vec4& here = keys[key].numbers;
    const bool rests = (key > 0 && before.numbers == here) || (key + 1 < keys.size() && after.numbers == here);
    // A key equal to a neighbour gets a flat slope, so the curve does not swing past a held value.
    // Otherwise the slope runs between the neighbours: values 0, 1 and 3 at 0, 1 and 2 s give 1.5
    // in the middle.
    return rests ? Vec4(0) : (after.numbers - before.numbers) / (after.time - before.time);
}

Vec4 Track::Get(const Target& target) const {
    switch (kind) {
        case Kind::Position: return {target.object->LocalPosition(), 0};
        case Kind::Rotation: return {EulerAngles(target.object->LocalRotation()), 0};
        case Kind::Scale: return {target.object->LocalScale(), 0};
        // Active does not get here, since Get is called only for a track with a channel.
        default: return field->GetNumbers(target.component.Get());
    }
}

void Track::Set(const Target& target, Vec4 numbers) const {
    switch (kind) {
        case Kind::Position: return target.object->SetLocalPosition(numbers);
        case Kind::Rotation: return target.object->SetLocalRotation(Euler(numbers));
        case Kind::Scale: return target.object->SetLocalScale(numbers);
        case Kind::Active: return target.object->SetActive(numbers.x > 0.5f);
        case Kind::Field: return field->SetNumbers(target.component.Get(), numbers);
    }
}

void Clip::Validate(Object& root) const {
    for (const Track& track : tracks) {
        if (!track.Find(root).object) Fail("there is no \"{}\" with {}", track.path, track.property);
    }
    for (const Cue& cue : events) {
        const auto receives = [&cue](const auto& component) {
            return component->GetType().FindOperation(cue.operation);
        };
        if (std::ranges::none_of(root.At(cue.target)->Components(), receives)) {
            Fail("no component receives the event \"{}\"", cue.operation);
        }
    }
}

ClipRef Codec<ClipRef>::Read(const Value& value, Reader& reader) {
    return reader.Shared<Clip>(value, [&] { return ReadClip(value, reader); });
}

} // namespace engine
