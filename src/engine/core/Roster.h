#pragma once

#include <cstddef>
#include <vector>

namespace engine {

/// A member's place in a Roster. The member keeps it, which makes leaving free of any search.
class RosterSlot {
public:
    bool Taken() const { return index != None; }

private:
    template <class>
    friend class Roster;

    static constexpr std::size_t None = ~std::size_t{0};
    std::size_t index = None;
};

/// The components that a system serves each frame, in the order they joined. They may join and leave during a walk.
template <class T>
class Roster {
public:
    void Add(T& member, RosterSlot& slot) {
        if (slot.Taken()) return;
        slot.index = entries.size();
        entries.push_back({&member, &slot});
    }

    void Remove(RosterSlot& slot) {
        if (!slot.Taken()) return;
        entries[slot.index] = {};
        slot.index = RosterSlot::None;
        ++gaps;
        if (gaps > entries.size() / 2) CloseGaps();
    }

    std::size_t Size() const { return entries.size() - gaps; }

    /// Visits every member that was there when the walk began and has not left since.
    template <class Visit>
    void ForEach(Visit&& visit) {
        const Walk walk(walks);
        for (std::size_t i = 0, count = entries.size(); i < count; ++i) {
            if (T* member = entries[i].member) visit(*member);
        }
    }

private:
    struct Entry {
        T* member = nullptr;
        RosterSlot* slot = nullptr;
    };

    struct Walk {
        explicit Walk(int& counter) : depth(++counter) {}
        Walk(const Walk&) = delete;
        ~Walk() { --depth; }
        int& depth;
    };

    void CloseGaps() {
        if (walks > 0) return;
        std::erase_if(entries, [](const Entry& entry) { return entry.member == nullptr; });
        for (std::size_t i = 0; i < entries.size(); ++i) entries[i].slot->index = i;
        gaps = 0;
    }

    std::vector<Entry> entries;
    std::size_t gaps = 0;
    int walks = 0;
};

} // namespace engine
