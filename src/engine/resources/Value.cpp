/*
 * Gives checked access to the variant behind a Value, and the equality and hash by which like
 * tables can be merged. The accessors report a wrong kind through Expected, which does not return,
 * so the std::get after each check cannot fail.
 */
#include "engine/resources/Value.h"

#include <bit>
#include <cstdint>
#include <functional>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Stands in for whatever a table lacks, so lookups can return a reference that stays valid and
// never add an entry.
const Value nil;

} // namespace

bool Value::AsFlag() const {
    if (!IsFlag()) Expected("true or false");
    return std::get<bool>(data);
}

double Value::AsNumber() const {
    if (!IsNumber()) Expected("a number");
    return std::get<double>(data);
}

const std::string& Value::AsText() const {
    if (!IsText()) Expected("a text");
    return std::get<std::string>(data);
}

const Table& Value::AsTable() const {
    if (!IsTable()) Expected("a table");
    return *std::get<std::shared_ptr<const Table>>(data);
}

const Value& Value::operator[](std::string_view key) const {
    // Throws through AsTable if this is not a table, so callers test the kind first where other
    // kinds are allowed.
    for (const auto& [name, value] : AsTable().entries) {
        if (name == key) return value;
    }
    return nil;
}

const Value& Value::At(std::size_t index) const {
    const auto& items = AsTable().items;
    return index < items.size() ? items[index] : nil;
}

void Value::Expected(std::string_view what) const {
    if (const auto* flag = std::get_if<bool>(&data)) Fail("expected {}, found {}", what, *flag);
    if (const auto* number = std::get_if<double>(&data)) Fail("expected {}, found {}", what, *number);
    if (const auto* text = std::get_if<std::string>(&data)) Fail("expected {}, found \"{}\"", what, *text);
    // Flags, numbers and texts have thrown by now, which leaves nil and tables.
    Fail("expected {}, found {}", what, IsNil() ? "nothing" : "a table");
}

bool Value::IsSameAs(const Value& other) const {
    if (data.index() != other.data.index()) return false;
    if (const auto* number = std::get_if<double>(&data)) {
        // By value, 0.0 equals -0.0 and a NaN differs even from itself. By bits, the two zeros
        // stay apart and a NaN matches its own copy, as a hash set needs.
        return std::bit_cast<std::uint64_t>(*number) == std::bit_cast<std::uint64_t>(std::get<double>(other.data));
    }
    return data == other.data; // shared pointers compare by address
}

std::size_t Value::ShallowHash() const {
    const std::size_t contents = std::visit(
        [](const auto& held) -> std::size_t {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<Held, double>) {
                // Hashes the same bits that IsSameAs compares, so equal numbers get equal hashes.
                // A table goes by its address in the other branch.
                return std::hash<std::uint64_t>()(std::bit_cast<std::uint64_t>(held));
            } else {
                return std::hash<Held>()(held);
            }
        },
        data);
    return contents * 31 + data.index();
}

} // namespace engine
