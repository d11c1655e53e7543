#pragma once

#include "engine/services/Store.h"

namespace platform {

/// A store that is kept in memory, so that tests and tools never touch a player's save.
class MemoryStoreFile final : public engine::StoreFile {
public:
    Entries Load() override { return saved; }
    void Save(const Entries& entries) override { saved = entries; }

    Entries saved;
};

} // namespace platform
