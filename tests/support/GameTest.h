#pragma once

#include <gtest/gtest.h>

#include "harness/Game.h"

/// A test with the game launched and no scene open. It fails on any logged error that it does not take.
class GameTest : public testing::Test {
protected:
    explicit GameTest(harness::GameOptions options = {}) : game(options) {}

    void TearDown() override { EXPECT_EQ(game.TakeErrors(), std::vector<std::string>()); }

    /// Takes the one error logged so far, which must contain `text`.
    void ExpectError(std::string_view text) {
        const auto errors = game.TakeErrors();
        ASSERT_EQ(errors.size(), 1U) << testing::PrintToString(errors);
        EXPECT_NE(errors.front().find(text), std::string::npos) << errors.front();
    }

    harness::Game game;
};
