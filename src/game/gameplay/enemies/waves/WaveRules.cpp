/*
 * Works out from tables what a stage may send: wave ranges, tints and counts of ground units. It
 * draws nothing at random and keeps no state, so callers do the drawing. The stage selects a table
 * row through RowForStage, and the pieces passed select one of three phases: up to 2, 3 to 6, and
 * from 7 on. Offer then turns a row's entries into the list that a chooser draws from.
 */
#include "game/gameplay/enemies/waves/WaveRules.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

namespace {

constexpr int lastOpeningPiece = 2;
constexpr int lastMiddlePiece = 6;

struct Numbers {
    int first = 0;
    int last = 0; // 0: the class is not on offer
};

/// The waves of two consecutive stages.
struct Bracket {
    int openingBasicLast;
    // Must not fall below 12, since the first number reaches 2 * 6 at the end of the middle phase.
    int middleBasicLast; // the first is twice the pieces passed
    Numbers middleIntermediate, middleAdvanced;
    Numbers lateBasic, lateIntermediate, lateAdvanced;
};

// The first row serves stages 1 and 2, the second 3 and 4, and the seventh everything from stage
// 13 on.
constexpr std::array<Bracket, 7> brackets{{
    {5, 15, {1, 5}, {}, {5, 24}, {1, 5}, {}},
    {8, 17, {1, 5}, {}, {14, 24}, {1, 8}, {}},
    {11, 19, {1, 7}, {}, {17, 24}, {1, 11}, {1, 5}},
    {14, 20, {1, 10}, {}, {20, 24}, {1, 14}, {1, 6}},
    {17, 21, {1, 13}, {1, 2}, {23, 24}, {1, 17}, {4, 7}},
    {20, 22, {1, 8}, {1, 4}, {18, 24}, {4, 19}, {5, 8}},
    {24, 24, {1, 20}, {1, 5}, {19, 24}, {5, 22}, {6, 10}},
}};

struct TintRule {
    int strength;
    int yellowFrom;
    int orangeFrom;
};

// The last two rows share strength 3; from stage 7 on, yellow and orange merely start at lower
// rolls.
constexpr std::array<TintRule, 4> tintRules{{{1, 20, 30}, {2, 17, 28}, {3, 16, 28}, {3, 15, 27}}};

/// Both tables have a row for every two stages, and their last row serves all later ones.
template <class Table>
const auto& RowForStage(const Table& table, int stage) {
    // Stage 5 gives (5 - 1) / 2 = 2, the third row. The clamp also sends stages below 1 to the
    // first row.
    return table[std::clamp((stage - 1) / 2, 0, static_cast<int>(table.size()) - 1)];
}

std::vector<WaveRange> Offer(Numbers basic, Numbers intermediate, Numbers advanced) {
    std::vector<WaveRange> ranges{{WaveClass::Basic, basic.first, basic.last},
                                  {WaveClass::Intermediate, intermediate.first, intermediate.last},
                                  {WaveClass::Advanced, advanced.first, advanced.last}};
    // Every row keeps basic waves on offer in each phase, so the list never ends up empty;
    // PickWave indexes it without a check.
    std::erase_if(ranges, [](const WaveRange& range) { return range.last == 0; });
    return ranges;
}

} // namespace

std::vector<WaveRange> WaveRanges(int stage, int piecesPassed) {
    const Bracket& bracket = RowForStage(brackets, stage);
    if (piecesPassed <= lastOpeningPiece) return Offer({1, bracket.openingBasicLast}, {}, {});
    if (piecesPassed <= lastMiddlePiece) {
        // After 4 pieces in stage 1 this offers basic 8 to 15 and intermediate 1 to 5, and leaves
        // advanced out.
        return Offer({2 * piecesPassed, bracket.middleBasicLast}, bracket.middleIntermediate, bracket.middleAdvanced);
    }
    return Offer(bracket.lateBasic, bracket.lateIntermediate, bracket.lateAdvanced);
}

// The ranges in the brackets have to stay within these counts, or TemplateNumber would fold the
// surplus numbers onto the last template.
int WaveCount(WaveClass waveClass) {
    if (waveClass == WaveClass::Basic) return 24;
    return waveClass == WaveClass::Intermediate ? 22 : 10;
}

std::string WavePath(WaveClass waveClass, int number) {
    if (waveClass == WaveClass::Basic) return fmt::format("Basic/EnemyWaveBasic{}", number);
    if (waveClass == WaveClass::Intermediate) return fmt::format("Intermediate/EnemyWaveIntermediate{}", number);
    return fmt::format("Advanced/EnemyWaveAdvanced{}", number);
}

bool IsTinted(WaveClass waveClass, int number) {
    if (waveClass == WaveClass::Basic) return number <= 16 || number == 24;
    if (waveClass == WaveClass::Intermediate) return (number >= 6 && number <= 8) || number == 10;
    return number == 2;
}

std::string WaveTint::Name() const {
    constexpr std::array colours{"Blue", "Yelow", "Orange"};
    // The colour's enum value is the index, so the array must follow the order of Colour. Orange
    // with strength 2 gives "EnemyOrange2".
    return fmt::format("Enemy{}{}", colours[colour], strength);
}

WaveTint TintFor(int stage, int roll) {
    const TintRule& rule = RowForStage(tintRules, stage);
    // In stage 3, where yellow starts at 17 and orange at 28, a roll of 16 is blue, 17 yellow and
    // 28 orange.
    if (roll < rule.yellowFrom) return {WaveTint::Blue, rule.strength};
    return {roll < rule.orangeFrom ? WaveTint::Yellow : WaveTint::Orange, rule.strength};
}

GroundCountRange GroundCounts(int piecesPassed, int children) {
    // For the most to reach the least, a group needs 6 children here and 8 in the middle phase: 8
    // / 2 - 1 = 3.
    if (piecesPassed <= lastOpeningPiece) return {2, children / 2 - 1};
    if (piecesPassed <= lastMiddlePiece) return {3, children / 2 - 1};
    // One less than all, because the trigger that does the waking is itself the last child.
    return {2, children - 1};
}
