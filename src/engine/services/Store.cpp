/*
 * Keeps the player's progress in memory as typed entries, loaded from the host's file on first
 * use. Setters change only the memory; Save merely leaves a request, and CommitIfAsked, which the
 * world calls at the end of a frame and on focus changes and quitting, does the writing. Reads
 * fall back to a default when a key is missing or holds another type.
 */
#include "engine/services/Store.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace engine::Store {
namespace {

// The order of the first two members matters: entries is loaded through file, so file must be
// initialised before it.
struct Memory {
    StoreFile& file = World::Current().platform.Get<StoreFile>();
    StoreFile::Entries entries = file.Load();
    bool changed = false;
    bool saveAsked = false;
    bool failing = false;
};

Memory& Get() {
    return World::Current().Use<Memory>();
}

template <class T>
T GetAs(std::string_view key, T fallback) {
    const auto found = Get().entries.find(key);
    if (found == Get().entries.end()) return fallback;
    // Types are not converted, so an int read through GetFloat also counts as the wrong type.
    if (const T* value = std::get_if<T>(&found->second)) return *value;
    Log::Warning("The stored \"{}\" is of the wrong type; using the default", key);
    return fallback;
}

void Set(std::string_view key, StoreFile::Entries::mapped_type value) {
    // A new key starts out as the int 0, so storing 0 under it would look like no change; added
    // covers that case.
    const auto [entry, added] = Get().entries.try_emplace(std::string(key));
    Get().changed |= added || entry->second != value;
    entry->second = std::move(value);
}

} // namespace

bool Has(std::string_view key) {
    return Get().entries.contains(key);
}

int GetInt(std::string_view key, int fallback) {
    return GetAs(key, fallback);
}

float GetFloat(std::string_view key, float fallback) {
    const float value = GetAs(key, fallback);
    if (std::isfinite(value)) return value;
    Log::Warning("The stored \"{}\" is not a finite number; using the default", key);
    return fallback;
}

std::string GetString(std::string_view key, std::string fallback) {
    return GetAs(key, std::move(fallback));
}

int GetIntWithin(std::string_view key, int min, int max, int fallback) {
    const int stored = GetInt(key, fallback);
    // The fallback is clamped too: with a range of 1 to 10 and a fallback of 0, a missing key
    // reads as 1, with the warning.
    const int value = std::clamp(stored, min, max);
    if (value != stored) Log::Warning("The stored \"{}\" is out of range at {}; using {}", key, stored, value);
    return value;
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

void Erase(std::string_view key) {
    Get().changed |= Get().entries.erase(std::string(key)) > 0;
}

void Save() {
    Get().saveAsked = true;
}

void CommitIfAsked() {
    Memory& memory = Get();
    // The request is used up even when there is nothing to write. Changes without a request stay
    // in memory and are still marked for a later one.
    if (!std::exchange(memory.saveAsked, false) || !memory.changed) return;
    try {
        memory.file.Save(memory.entries);
        memory.changed = memory.failing = false;
    } catch (const std::exception& failure) {
        // Only the first of a run of failures is logged. The entries stay marked as changed, so
        // the next requested save tries again.
        if (!std::exchange(memory.failing, true)) Log::Error("Progress cannot be saved: {}", failure.what());
    }
}

} // namespace engine::Store
