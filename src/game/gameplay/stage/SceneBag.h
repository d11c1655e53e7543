#pragma once

#include <optional>
#include <vector>

/// The gameplay scenes still to be flown in this cycle, so that no look comes back before the others have had a turn.
class SceneBag {
public:
    /// Fills a bag that is new (without "Woods", where runs begin) or empty (without the scene that is open).
    void Refill();
    /// Takes a random build index out, refilling first if need be.
    int Draw();

private:
    std::optional<std::vector<int>> levels;
};
