#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/resources/Files.h"
#include "platform/desktop/SqliteStoreFile.h"
#include "support/GameTest.h"
#include "support/TemporaryFolder.h"

namespace {

using platform::SqliteStoreFile;
using Entries = StoreFile::Entries;

class SaveFile : public GameTest {
protected:
    Entries Load() const { return SqliteStoreFile(folder.path).Load(); }
    void Save(const Entries& entries) const { SqliteStoreFile(folder.path).Save(entries); }

    TemporaryFolder folder;
    const Entries progress{{"coins", -12}, {"volume", 1.0f}, {"name", "Ünal'); --"}, {"empty", ""}, {"digits", "42"}};
};

TEST_F(SaveFile, KeepsEachValueWithItsTypeAndForgetsErasedKeys) {
    EXPECT_EQ(Load(), Entries());
    Save({{"gone", 1}});
    Save(progress);
    EXPECT_EQ(Load(), progress);
}

TEST_F(SaveFile, ADamagedFileIsSetAsideAndTheLastGoodCopyIsUsed) {
    Save(progress);
    const std::string whole = ReadFile(folder / "save.db");
    int count = 0;
    for (const std::string& damaged :
         {std::string(9000, 'x'), whole.substr(0, 4200), whole.substr(0, 50), std::string()}) {
        folder.Write("save.db", damaged);
        EXPECT_EQ(Load(), progress);
        Save(progress);
        EXPECT_EQ(ReadFile(folder / fmt::format("save.db.damaged-{}", ++count)), damaged);
    }
    EXPECT_TRUE(game.Logged("last good copy"));

    folder.Write("save.db", "noise");
    folder.Write("save.backup.db", "noise");
    EXPECT_EQ(Load(), Entries());
    Save(progress);
    EXPECT_EQ(Load(), progress);
}

TEST_F(SaveFile, AFolderThatCannotBeWrittenIsReportedOnceAndPlayGoesOn) {
    folder.Write("file", "");
    SqliteStoreFile file(folder / "file/data");
    game.host.Provide<StoreFile>(file);
    game.Crash();
    for (int coins = 1; coins <= 3; ++coins) {
        Store::SetInt("coins", coins);
        Store::Save();
        game.Step();
    }
    EXPECT_EQ(Store::GetInt("coins"), 3);
    ExpectError("Progress cannot be saved");
}

TEST_F(SaveFile, AKillAtAnyMomentLeavesOneWholeSave) {
    const auto numbered = [](int number) {
        Entries entries;
        for (int key = 0; key < 600; ++key) entries[fmt::format("key{}", key)] = number;
        return entries;
    };
    int reached = 0;
    Save(numbered(reached));
    for (int round = 0; round < 60; ++round) {
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        for (int number = reached + 1; child == 0; ++number) Save(numbered(number));
        usleep(Random::Range(0, 30'000));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        const Entries entries = Load();
        const int number = std::get<int>(entries.at("key0"));
        ASSERT_EQ(entries, numbered(number));
        ASSERT_GE(number, reached);
        reached = number;
    }
    EXPECT_FALSE(game.Logged("damaged"));
}

} // namespace
