#pragma once

namespace platform::EndSignal {

/// From now on SIGINT and SIGTERM ask the game to end: it finishes its frame, saves and quits. If it is busy elsewhere
/// and has not ended `graceSeconds` later, the signal ends it after all, as it would a program that had no handler.
void Install(unsigned graceSeconds);
/// Whether a signal has asked the game to end.
bool Asked();

} // namespace platform::EndSignal
