/*
 * Puts a store of typed entries through damage, locks, a full disk and sudden kills, and checks
 * what can still be loaded. The fixture's Load and Save each build a new SqliteStoreFile on the
 * same temporary folder, so tests read back what reached the disk. One Save must leave two usable
 * copies, save.db and save.backup.db, as most of the tests spoil one and expect the other to
 * answer. The tests of failing saves hand a store to the game instead and count the errors it
 * logs.
 */
#include <csignal>

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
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
    // The text in "name" would end an SQL string if it were pasted into a statement, and "digits"
    // must come back as text, not as the number 42.
    const Entries progress{{"coins", -12}, {"volume", 1.0f}, {"name", "Ünal'); --"}, {"empty", ""}, {"digits", "42"}};
};

TEST_F(SaveFile, KeepsEachValueWithItsTypeAndForgetsErasedKeys) {
    EXPECT_EQ(Load(), Entries());
    Save({{"gone", 1}});
    // A save replaces the whole content: "gone" is not in progress, so it must not be there
    // afterwards.
    Save(progress);
    EXPECT_EQ(Load(), progress);
}

TEST_F(SaveFile, ADamagedFileIsSetAsideAndTheLastGoodCopyIsUsed) {
    Save(progress);
    const std::string whole = ReadFile(folder / "save.db");
    int count = 0;
    // 50 bytes are less than SQLite's 100-byte header, and SQLite itself takes an empty file for a
    // valid empty database, so that last case must be noticed separately.
    for (const std::string& damaged :
         {std::string(9000, 'x'), whole.substr(0, 4200), whole.substr(0, 50), std::string()}) {
        folder.Write("save.db", damaged);
        EXPECT_EQ(Load(), progress);
        // Makes both copies good again for the next round. The damaged files are numbered on from
        // 1, so no earlier one is overwritten.
        Save(progress);
        EXPECT_EQ(ReadFile(folder / fmt::format("save.db.damaged-{}", ++count)), damaged);
    }
    EXPECT_TRUE(game.Logged("last good copy"));

    // With neither copy usable, loading gives no entries instead of throwing, and the next save
    // must still work.
    folder.Write("save.db", "noise");
    folder.Write("save.backup.db", "noise");
    EXPECT_EQ(Load(), Entries());
    Save(progress);
    EXPECT_EQ(Load(), progress);
}

/// One of the two copies, and what stands in its place.
struct Oddity {
    const char* name;
    const char* copy;
    std::filesystem::file_type type;
};

class NotAFile : public SaveFile, public testing::WithParamInterface<Oddity> {};

TEST_P(NotAFile, IsSetAsideAndTheOtherCopyIsUsed) {
    namespace fs = std::filesystem;
    const std::string path = folder / GetParam().copy;
    Save(progress);
    fs::remove(path);
    if (GetParam().type == fs::file_type::directory) {
        // Creates the folder at path too, and the one inside keeps it from being empty, so a plain
        // remove would fail on it.
        fs::create_directories(path + "/inside");
    } else {
        ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    }

    alarm(60); // reading the pipe would wait for ever
    EXPECT_EQ(Load(), progress);
    alarm(0);
    EXPECT_TRUE(game.Logged(fmt::format("({}: ", path)));
    Save(progress);
    // What was set aside is still a folder or a pipe, so it was moved and not copied as bytes.
    EXPECT_EQ(fs::status(path + ".damaged-1").type(), GetParam().type);
    EXPECT_TRUE(fs::is_regular_file(path));
    EXPECT_EQ(Load(), progress);
}

INSTANTIATE_TEST_SUITE_P(Copies, NotAFile,
                         testing::Values(Oddity{"SaveAsFolder", "save.db", std::filesystem::file_type::directory},
                                         Oddity{"SaveAsPipe", "save.db", std::filesystem::file_type::fifo},
                                         Oddity{"BackupAsFolder", "save.backup.db",
                                                std::filesystem::file_type::directory},
                                         Oddity{"BackupAsPipe", "save.backup.db", std::filesystem::file_type::fifo}),
                         [](const testing::TestParamInfo<Oddity>& info) { return info.param.name; });

TEST_F(SaveFile, ACopyThatCannotBeReadIsLeftAloneAndTheOtherIsUsed) {
    Save(progress);
    sqlite3* other = nullptr; // as another launch of the game would hold it
    ASSERT_EQ(sqlite3_open((folder / "save.db").c_str(), &other), SQLITE_OK);
    // The lock makes save.db unavailable but not damaged, so it must stay where it is.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    SqliteStoreFile file(folder.path);
    EXPECT_EQ(file.Load(), progress);
    ExpectError(folder / "save.db:");
    // The save throws and logs nothing more, or TearDown would find an error that was not taken.
    EXPECT_THROW(file.Save({{"coins", 1}}), std::exception);
    // Closing rolls back the open transaction and gives up the lock. The old progress then shows
    // that the failed save changed nothing.
    sqlite3_close(other);
    EXPECT_EQ(Load(), progress);
}

TEST_F(SaveFile, AFolderThatCannotBeWrittenIsReportedOnceAndPlayGoesOn) {
    folder.Write("file", "");
    // "file" is a regular file, so no folder can ever be made beneath it.
    SqliteStoreFile file(folder / "file/data");
    game.host.Provide<StoreFile>(file);
    game.Crash();
    for (int coins = 1; coins <= 3; ++coins) {
        Store::SetInt("coins", coins);
        Store::Save();
        game.Step();
    }
    EXPECT_EQ(Store::GetInt("coins"), 3);
    // Three saves failed, yet ExpectError accepts exactly one error.
    ExpectError("Progress cannot be saved");
}

TEST_F(SaveFile, AFullDiskIsReportedOnceAndSavingGoesOnWhenThereIsRoom) {
    SqliteStoreFile file(folder.path);
    game.host.Provide<StoreFile>(file);
    game.Crash();
    const auto save = [&](int coins) {
        Store::SetInt("coins", coins);
        Store::Save();
        game.Step();
    };
    save(1);
    // Past the limit on a file's size, every write fails, as it does on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit room{};
    getrlimit(RLIMIT_FSIZE, &room);
    // Only the soft limit drops to 0. The hard one stays, since a process without privileges could
    // not raise it again.
    const rlimit full{0, room.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    for (int coins = 2; coins <= 4; ++coins) save(coins);
    setrlimit(RLIMIT_FSIZE, &room);
    ExpectError("Progress cannot be saved");
    // Saves 2 to 4 failed, so the disk still holds the 1 from before the limit.
    EXPECT_EQ(Load().at("coins"), Entries::mapped_type(1));

    save(5);
    EXPECT_EQ(Load().at("coins"), Entries::mapped_type(5));
    EXPECT_EQ(game.TakeErrors(), std::vector<std::string>());
}

TEST_F(SaveFile, AKillAtAnyMomentLeavesOneWholeSave) {
    const auto numbered = [](int number) {
        Entries entries;
        // All 600 keys carry the same number, so a mixture of two saves would show as unequal
        // values.
        for (int key = 0; key < 600; ++key) entries[fmt::format("key{}", key)] = number;
        return entries;
    };
    int reached = 0;
    Save(numbered(reached));
    for (int round = 0; round < 60; ++round) {
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        // Only the child enters this loop, and it leaves it only by being killed. In the parent
        // the condition is false at once.
        for (int number = reached + 1; child == 0; ++number) Save(numbered(number));
        usleep(Random::Range(0, 30'000));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        const Entries entries = Load();
        const int number = std::get<int>(entries.at("key0"));
        ASSERT_EQ(entries, numbered(number));
        // The number may stay the same when the kill came before the first new save was complete,
        // but it must never go back.
        ASSERT_GE(number, reached);
        reached = number;
    }
    EXPECT_FALSE(game.Logged("damaged"));
}

} // namespace
