#pragma once

#include "game/core/Singletons.h"

/// Keeps the best score of a run. It lives with its scene.
class HighScoreManager final : public Core::Singleton::AbstractSingleton<HighScoreManager> {
public:
    static constexpr std::string_view Key = "HIGHSCORE";

    int HighScore() const { return highScore; }
    /// Saves any value; it is for the caller to compare.
    void SetHighScore(int value);

private:
    void OnCreate() override;

    int highScore = 0;
};
