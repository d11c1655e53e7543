/*
 * Converts the two records to and from their stored texts. A table for each record pairs its
 * members with their offsets, and the same table drives reading and writing, so both follow one
 * order. Values are limited on reading, not on writing.
 */
#include "game/progress/HeroRecords.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <limits>

#include "engine/core/Log.h"
#include "engine/services/Store.h"

using namespace engine;

namespace {

// One field of a stored text: the member it fills and the number added to it in storage.
template <class Record>
struct Slot {
    int Record::*member;
    int offset;
};

using State = HeroStateRecord;
// The position here is the position in the text. Reordering the slots or changing an offset would
// misread existing saves, while a slot added at the end reads as 0 from them.
constexpr auto StateSlots = std::to_array<Slot<State>>({
    {&State::stars, 73},
    {&State::highScore, -41},
    {&State::laser, 12},
    {&State::tesla, 29},
    {&State::blades, -8},
    {&State::bomb, 55},
});

using Levels = UpgradeLevelsRecord;
constexpr auto LevelSlots = std::to_array<Slot<Levels>>({
    {&Levels::health, 17},
    {&Levels::armor, -23},
    {&Levels::mainGun, 38},
    {&Levels::wingGun, 14},
    {&Levels::sideGun, 61},
    {&Levels::magnet, -19},
    {&Levels::shield, 26},
    {&Levels::doubleStars, 47},
    {&Levels::laser, -32},
    {&Levels::tesla, 21},
    {&Levels::blades, 84},
    {&Levels::bomb, -15},
});

/// Removes the first field from `rest` and returns its value, held to [0, max].
int TakeField(std::string_view& rest, int offset, int max) {
    const std::string_view text = rest.substr(0, rest.find('#'));
    // Also skips the "#", except after the last field, where there is none and the count must not
    // pass the end.
    rest.remove_prefix(std::min(text.size() + 1, rest.size()));

    std::int64_t stored = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), stored);
    // The whole field has to be a number, so "12x" is rejected.
    const bool parsed = error == std::errc() && end == text.end();
    // The limits are shifted like the stored value, in 64 bits because the largest int plus an
    // offset may not fit in int. For a level with offset 17 and a maximum of 10 they are 17 and
    // 27, so a stored 60 becomes 27 and reads as 10.
    const std::int64_t valid = parsed ? std::clamp<std::int64_t>(stored, offset, std::int64_t{max} + offset) : offset;
    if (!parsed || valid != stored)
        Log::Warning("A hero record holds the bad field \"{}\"; using {}", text, valid - offset);
    return static_cast<int>(valid - offset);
}

template <class Record, std::size_t Count>
Record ReadRecord(const std::array<Slot<Record>, Count>& slots, int max) {
    Record record;
    if (!Store::Has(Record::Key)) return record;
    const std::string text = Store::GetString(Record::Key);
    // A view into `text`, which must therefore outlive the loop.
    std::string_view rest = text;
    for (const auto& slot : slots) record.*slot.member = TakeField(rest, slot.offset, max);
    return record;
}

template <class Record, std::size_t Count>
void WriteRecord(const std::array<Slot<Record>, Count>& slots, const Record& record) {
    std::string text;
    for (const auto& slot : slots) {
        if (!text.empty()) text += '#';
        // With 5 stars, a high score of 100 and no uses left, the state becomes
        // "78#59#12#29#-8#55".
        text += std::to_string(std::int64_t{record.*slot.member} + slot.offset);
    }
    Store::SetString(Record::Key, text);
}

} // namespace

HeroStateRecord HeroStateRecord::Read() {
    return ReadRecord(StateSlots, std::numeric_limits<int>::max());
}

void HeroStateRecord::Write() const {
    WriteRecord(StateSlots, *this);
}

UpgradeLevelsRecord UpgradeLevelsRecord::Read() {
    return ReadRecord(LevelSlots, MaxLevel);
}

void UpgradeLevelsRecord::Write() const {
    WriteRecord(LevelSlots, *this);
}

bool HeroRecords::AreStored() {
    return Store::Has(UpgradeLevelsRecord::Key);
}

HeroRecords HeroRecords::Read(const HeroRecords& defaults) {
    if (AreStored()) return {HeroStateRecord::Read(), UpgradeLevelsRecord::Read()};
    // The levels go last, since their key is what AreStored looks for. A state record stored
    // without levels is replaced here, so a caller who wants to keep it must pass it in the
    // defaults.
    defaults.state.Write();
    defaults.levels.Write();
    return defaults;
}
