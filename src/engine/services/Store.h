// The key-value store that holds the player's progress.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// The seam to wherever a host keeps the store.
class StoreFile {
public:
    using Entries = std::map<std::string, std::variant<int, float, std::string>, std::less<>>;

    virtual ~StoreFile() = default;
    virtual Entries Load() = 0;
    /// Replaces what is kept, all or nothing. Throws when it cannot.
    virtual void Save(const Entries& entries) = 0;
};

namespace Store {

bool Has(std::string_view key);
/// A missing key reads as `fallback`; so does one of another type, with a warning.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string fallback = {});
/// Like GetInt, but a value outside [min, max] reads as the nearer end, with a warning.
int GetIntWithin(std::string_view key, int min, int max, int fallback = 0);

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string value);
void Erase(std::string_view key);

/// Forces the store to disk when this frame ends, so that the price of a purchase and its goods are saved together.
void Save();
void CommitIfAsked();

} // namespace Store
} // namespace engine
