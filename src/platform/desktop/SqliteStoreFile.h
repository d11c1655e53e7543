#pragma once

#include <string>

#include "engine/services/Store.h"

namespace platform {

/// The store as "save.db" in the player's folder, with "save.backup.db" as the last good copy. Each save is one durable
/// transaction. A damaged file is set aside under another name, never overwritten.
class SqliteStoreFile final : public engine::StoreFile {
public:
    explicit SqliteStoreFile(const std::string& folder);

    Entries Load() override;
    void Save(const Entries& entries) override;

private:
    std::string folder, savePath, backupPath;
    bool unreadable = false; ///< a save is there that could be neither read nor set aside, so it must be left alone
};

} // namespace platform
