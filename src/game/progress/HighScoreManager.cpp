/*
 * Loads the best score on creation and forces each new one to disk as soon as it is set.
 */
#include "game/progress/HighScoreManager.h"

#include "game/progress/Amounts.h"

const Registered<HighScoreManager> registered;

void HighScoreManager::OnCreate() {
    AbstractSingleton::OnCreate();
    highScore = StoredAmount(Key);
}

void HighScoreManager::SetHighScore(int value) {
    highScore = value;
    Store::SetInt(Key, value);
    Store::Save();
}
