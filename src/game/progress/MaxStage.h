// The highest stage reached. It is stored three times, and trusted only when all three copies agree.
#pragma once

namespace MaxStage {

/// Far beyond what can be flown. It bounds the map that a damaged save can ask for.
inline constexpr int Limit = 999;

bool IsStored();
/// 1 when nothing is stored or the copies disagree.
int Read();
/// Does not force the store to disk.
void Write(int stage);

} // namespace MaxStage
