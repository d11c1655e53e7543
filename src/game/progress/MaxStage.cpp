/*
 * Stores the stage plainly and in two shifted copies, and compares all three on reading.
 */
#include "game/progress/MaxStage.h"

#include <cstdint>

#include "engine/core/Log.h"
#include "engine/services/Store.h"

using namespace engine;

namespace MaxStage {
namespace {

constexpr std::string_view Key = "MaxStage";

struct Shadow {
    // Widened because a stored int minus the offset may not fit in int.
    std::int64_t Read() const { return std::int64_t{Store::GetInt(key)} - offset; }

    std::string_view key;
    int offset;
};

constexpr Shadow First{"vk3Rz8", 4271};
constexpr Shadow Second{"pw9Dq2", -1583};

} // namespace

bool IsStored() {
    return Store::Has(Key);
}

int Read() {
    if (!IsStored()) return 1;
    const int stage = Store::GetInt(Key);
    Log::Info("level: cms: {} s1: {} s2: {}", stage, First.Read(), Second.Read());
    const bool agreed = First.Read() == stage && Second.Read() == stage;
    // Copies that agree can still hold a number out of range, hence the limits.
    return agreed ? Store::GetIntWithin(Key, 1, Limit) : 1;
}

// Stage 12 is stored as 12, 4283 and -1571. The three belong together: if one is left behind, Read
// falls back to 1.
void Write(int stage) {
    Store::SetInt(Key, stage);
    Store::SetInt(First.key, stage + First.offset);
    Store::SetInt(Second.key, stage + Second.offset);
    Log::Info("UpdateMaxStage: {} s1: {} s2: {}", stage, stage + First.offset, stage + Second.offset);
}

} // namespace MaxStage
