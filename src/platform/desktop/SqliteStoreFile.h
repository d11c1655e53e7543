#pragma once

#include <optional>
#include <string>

#include "engine/services/Store.h"

namespace platform {

/// The store as "save.db" in the player's folder, with "save.backup.db" as the last good copy. Each save is one durable
/// transaction. A damaged file, or anything else that stands in a copy's place, is set aside under another name, never
/// overwritten, and the other copy is used.
class SqliteStoreFile final : public engine::StoreFile {
public:
    explicit SqliteStoreFile(const std::string& folder);

    Entries Load() override;
    void Save(const Entries& entries) override;

private:
    /// What one copy holds: nothing when it is missing or was set aside, or when it can be neither read nor set aside,
    /// which leaves both copies as they are from then on.
    std::optional<Entries> ReadCopy(const std::string& path);

    std::string folder, savePath, backupPath;
    std::string unreadable; ///< a copy that could be neither read nor set aside, so both must be left alone
};

} // namespace platform
