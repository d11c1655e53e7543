/*
 * Keeps the store in two SQLite files. Loading reads both copies and prefers the main one; a
 * damaged copy is renamed out of the way, while one that can be neither read nor moved is
 * remembered in `unreadable` and blocks saving. Saving replaces the contents of the main copy and
 * then of the backup, each in its own transaction, so a failure in one leaves the other whole. The
 * kind of exception decides between the two paths: `Damage` sets a file aside, and others leave it
 * where it is.
 */
#include "platform/desktop/SqliteStoreFile.h"

#include <filesystem>
#include <memory>
#include <optional>

#include <sqlite3.h>

#include "engine/core/Log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
namespace Log = engine::Log;
using Entries = engine::StoreFile::Entries;

/// The file can be reached, but what it holds is not a save.
struct Damage : std::runtime_error {
    using runtime_error::runtime_error;
};

// One connection, whose failures all come out of `Check` as exceptions. Statements must be gone
// before it closes, since `sqlite3_close` refuses while one remains; declaring them after the
// database ensures that.
class Database {
public:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    explicit Database(const std::string& path) : path(path) {
        // SQLite would open a folder or a pipe as well, and wait on a pipe for ever.
        if (std::error_code error; fs::exists(path, error) && !fs::is_regular_file(path, error)) {
            throw Damage(path + ": it is not a file");
        }
        sqlite3* opened = nullptr;
        const int result = sqlite3_open(path.c_str(), &opened);
        // SQLite can hand back a connection even when opening fails. Owning it before the check
        // gets it closed, and lets `Check` read its message.
        handle.reset(opened);
        Check(result);
        // Waits up to two seconds for another process's lock before giving up.
        sqlite3_busy_timeout(opened, 2000);
    }

    void Run(const char* sql) const { Check(sqlite3_exec(handle.get(), sql, nullptr, nullptr, nullptr)); }

    Statement Prepare(const char* sql) const {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(handle.get(), sql, -1, &statement, nullptr));
        return {statement, sqlite3_finalize};
    }

    /// True while it gives a row.
    bool Step(const Statement& statement) const { return Check(sqlite3_step(statement.get())) == SQLITE_ROW; }

private:
    int Check(int result) const {
        if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
        const std::string reason = fmt::format("{}: {}", path, sqlite3_errmsg(handle.get()));
        // A missing table is reported as `SQLITE_ERROR`, so a database without a store counts as
        // damaged. A busy file or a failed read does not, and so is not moved aside.
        if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR || result == SQLITE_CANTOPEN)
            throw Damage(reason);
        throw std::runtime_error(reason);
    }

    std::string path;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle{nullptr, sqlite3_close};
};

std::string TextAt(const Database::Statement& row, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row.get(), column));
    // The length is given, so zero bytes inside the text survive. An empty value comes as null
    // with length 0 and gives an empty string.
    return {bytes, bytes + sqlite3_column_bytes(row.get(), column)};
}

Entries Read(const std::string& path) {
    const Database database(path);
    const auto check = database.Prepare("PRAGMA integrity_check(1)");
    // SQLite answers with the single row "ok" when it finds no fault; the argument stops it at the
    // first one.
    if (!database.Step(check) || TextAt(check, 0) != "ok") throw Damage(path + ": its pages do not fit together");

    Entries entries;
    for (const auto row = database.Prepare("SELECT key, value FROM store"); database.Step(row);) {
        auto& value = entries[TextAt(row, 0)];
        // The value column has no declared type, so the type stored in each row tells which kind
        // of entry it was.
        switch (sqlite3_column_type(row.get(), 1)) {
            case SQLITE_INTEGER:
                value = static_cast<int>(
                    std::clamp<sqlite3_int64>(sqlite3_column_int64(row.get(), 1), INT32_MIN, INT32_MAX));
                break;
            case SQLITE_FLOAT: value = static_cast<float>(sqlite3_column_double(row.get(), 1)); break;
            default: value = TextAt(row, 1);
        }
    }
    return entries;
}

// Replaces everything in one transaction. If a step throws, closing the connection rolls back and
// the earlier contents remain.
void Write(const std::string& path, const Entries& entries) {
    const Database database(path);
    database.Run(
        "PRAGMA synchronous = EXTRA; BEGIN IMMEDIATE;"
        "CREATE TABLE IF NOT EXISTS store (key TEXT PRIMARY KEY, value) WITHOUT ROWID; DELETE FROM store");
    const auto insert = database.Prepare("INSERT INTO store VALUES (?, ?)");
    for (const auto& [key, value] : entries) {
        // A statement that has been stepped takes no new values until it is reset; on the first
        // round this does nothing.
        sqlite3_reset(insert.get());
        // `SQLITE_STATIC` means SQLite makes no copy, so the entries must stay unchanged until the
        // step is done.
        sqlite3_bind_text(insert.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (const auto* text = std::get_if<std::string>(&value)) {
            sqlite3_bind_text(insert.get(), 2, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
        } else if (const auto* whole = std::get_if<int>(&value)) {
            sqlite3_bind_int(insert.get(), 2, *whole);
        } else {
            sqlite3_bind_double(insert.get(), 2, std::get<float>(value));
        }
        database.Step(insert);
    }
    database.Run("COMMIT");
}

/// A file is first written under another name, so that one which exists is always a whole save.
void WriteSafely(const std::string& path, const Entries& entries) {
    if (fs::exists(path)) return Write(path, entries);
    const std::string draft = path + ".new";
    // An interrupted attempt may have left these. SQLite could replay an old journal into the new
    // file of that name and spoil it.
    for (const std::string& leftover : {draft, draft + "-journal", path + "-journal"}) fs::remove(leftover);
    Write(draft, entries);
    fs::rename(draft, path);
}

/// Nothing when the file is missing, or damaged and now set aside. Throws when it can be neither read nor set aside.
std::optional<Entries> ReadOrSetAside(const std::string& path) {
    if (!fs::exists(path)) return std::nullopt;
    try {
        // By the time a handler runs, unwinding has closed the database, so the file can be
        // renamed.
        return Read(path);
    } catch (const Damage& damage) {
        std::string aside;
        // Takes the first free number, since a rename would replace an earlier damaged copy. With
        // "damaged-1" present it picks "damaged-2".
        for (int n = 1; aside.empty() || fs::exists(aside); ++n) aside = fmt::format("{}.damaged-{}", path, n);
        fs::rename(path, aside);
        Log::Warning("A save is damaged ({}); it is kept as {}", damage.what(), aside);
        return std::nullopt;
    }
}

} // namespace

SqliteStoreFile::SqliteStoreFile(const std::string& folder)
    : folder(folder), savePath(folder + "/save.db"), backupPath(folder + "/save.backup.db") {}

Entries SqliteStoreFile::Load() {
    // Read even when the main copy is good, so that a bad backup is set aside or noted before the
    // next save reaches it.
    const auto backup = ReadCopy(backupPath);
    if (auto save = ReadCopy(savePath)) return *save;
    if (backup) Log::Warning("Starting from the last good copy, {}", backupPath);
    return backup.value_or(Entries());
}

std::optional<Entries> SqliteStoreFile::ReadCopy(const std::string& path) {
    try {
        return ReadOrSetAside(path);
    } catch (const std::exception& failure) {
        unreadable = path;
        Log::Error("The save cannot be read, so progress will not be kept: {}", failure.what());
        return std::nullopt;
    }
}

void SqliteStoreFile::Save(const Entries& entries) {
    // Nothing clears `unreadable`, so after one such failure every save through this object is
    // refused.
    if (!unreadable.empty()) engine::Fail("{} could not be read, so both copies are left as they are", unreadable);
    fs::create_directories(folder);
    // The backup is touched only once the main copy has been written in full.
    WriteSafely(savePath, entries);
    WriteSafely(backupPath, entries);
}

} // namespace platform
