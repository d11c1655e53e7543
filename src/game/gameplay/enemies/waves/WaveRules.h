// What a stage sends at the player: which waves may come when, in which paint, and how many ground units wake.
#pragma once

#include <string>
#include <vector>

enum class WaveClass { Basic = 1, Intermediate, Advanced };

/// The template numbers of one class that a draw may give, both ends included.
struct WaveRange {
    WaveClass waveClass;
    int first;
    int last;

    bool operator==(const WaveRange&) const = default;
};

/// Once more pieces than this have passed, choosers and ground groups repeat themselves and draw nothing new.
inline constexpr int lastDrawingPiece = 8;

/// The classes and numbers on offer in `stage` after `piecesPassed` terrain pieces.
std::vector<WaveRange> WaveRanges(int stage, int piecesPassed);

/// How many templates the class has; they are numbered from 1.
int WaveCount(WaveClass waveClass);

/// The template's path below "EnemyWaves/".
std::string WavePath(WaveClass waveClass, int number);

/// Whether the template is flown by ordinary planes, which take the wave's tint.
bool IsTinted(WaveClass waveClass, int number);

/// One of the nine looks of the ordinary planes.
struct WaveTint {
    enum Colour { Blue, Yellow, Orange };

    Colour colour = Blue;
    int strength = 1; // 1 to 3: the airframe

    /// Also the name of the scene object that holds the body sprite.
    std::string Name() const;
};

/// The stage picks the airframe; `roll`, which grows with the hero's strength, picks the colour.
WaveTint TintFor(int stage, int roll);

/// The fewest and the most enemies that a ground group of `children` children wakes.
struct GroundCountRange {
    int least;
    int most;
};
GroundCountRange GroundCounts(int piecesPassed, int children);
