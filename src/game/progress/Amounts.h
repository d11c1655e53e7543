// Arithmetic and storage for things that are counted: balances, uses, scores. They stay within [0, MaxAmount].
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/services/Store.h"

inline constexpr int MaxAmount = std::numeric_limits<int>::max();

/// `amount + change`, without overflow.
constexpr int AddAmounts(int amount, std::int64_t change) {
    return static_cast<int>(std::clamp<std::int64_t>(amount + change, 0, MaxAmount));
}

/// 0 when the key is missing.
inline int StoredAmount(std::string_view key) {
    return engine::Store::GetIntWithin(key, 0, MaxAmount);
}
