#pragma once

#include "game/core/Prelude.h"

/// The hangar. Its class-wide fields are the copy in memory of the saved hero state.
class Shop final : public Behaviour {
public:
    static void Describe(TypeInfo<Shop>& type);

    /// A stage clear writes the record too, so load before changing and writing it.
    static void LoadHeroState();
    /// Forces the store to disk.
    static void SaveHeroState();

    static inline int highScore = 0;
    static inline int laserNumber = 0;
    static inline int teslaNumber = 0;
    static inline int bladesNumber = 0;
    static inline int bombNumber = 0;
    static inline int stars = 0;
};
