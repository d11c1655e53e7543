/*
 * Runs the comic scene to its end, by itself or by a skip, and loads the in-game texts for several
 * stored language suffixes. The comic tests watch the active scene's name, while the language test
 * swaps the asset folder and reads the static name that LanguageManager leaves behind.
 */
#include "game/audio/SoundManager_ComicScene.h"
#include "game/menus/story/LanguageManager.h"
#include "harness/Menus.h"
#include "harness/Widgets.h"
#include "support/GameTest.h"
#include "support/TemporaryFolder.h"

namespace {

using Story = GameTest;

bool ComicIsOver() {
    return Scenes::ActiveName() != "ComicScene";
}

TEST_F(Story, TheComicPlaysToItsMusicAndEndsByItself) {
    harness::SaveReturningPlayer();
    game.Open("ComicScene");
    game.Run(20);
    EXPECT_TRUE(SoundManager_ComicScene::Instance()->comicMusic->IsPlaying());
    EXPECT_TRUE(Scenes::At("Panel5")->IsActive());
    ASSERT_TRUE(game.RunUntil(ComicIsOver));
    EXPECT_EQ(Scenes::ActiveName(), "Bootstrap");
}

TEST_F(Story, OnlyAWholeTapOnTheSkipLabelSkips) {
    game.Open("ComicScene");
    const Vec2 middle{360, 640};
    game.Tap(middle);
    const Vec2 label = harness::PointOn("SkipText/Label");
    game.Tap(middle);
    // A drag that starts elsewhere and is let go on the label is not a whole tap.
    game.Drag(middle, label);
    EXPECT_FALSE(game.RunUntil(ComicIsOver, 2));
    game.Tap(label);
    EXPECT_TRUE(game.RunUntil(ComicIsOver, 1.1f));
}

TEST_F(Story, TheStoredLanguagePicksAnAssetAndCannotReachAnyOtherFile) {
    const TemporaryFolder assets;
    assets.Write("resources/xmls/inGameText/Language_de.xml", "<t><a>Quillo Flieger</a></t>");
    assets.Write("resources/xmls/inGameText/Language_xx.xml", "<t><a>Torn");
    assets.Write("resources/xmls/inGameText/Language/other.xml", "<t><a>Elsewhere</a></t>");
    const std::string realAssets = game.host.assetFolder;
    // "/../Language_de" would resolve to the good German file if the suffix were simply joined to
    // the path, so the default name proves it was refused.
    for (const char* suffix : {"_de", "_xx", "_none", "/other", "/../Language_de"}) {
        // The relaunch gets the real assets, and only the language lookup sees the planted ones.
        game.host.assetFolder = realAssets;
        game.Relaunch();
        game.host.assetFolder = assets.path;
        Store::SetString("choosenLanguage", suffix);
        game.Spawn(R"(return { name = "Texts", LanguageManager {} })");
        EXPECT_EQ(LanguageManager::AppName, std::string(suffix) == "_de" ? "Quillo Flieger" : "Quillo Plane") << suffix;
    }
}

} // namespace
