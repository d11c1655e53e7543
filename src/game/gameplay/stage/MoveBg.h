#pragma once

#include <vector>

#include "game/core/Prelude.h"

namespace engine {
class Camera;
}

/// A piece of terrain. It counts itself as passed once it has left the view, and at the right counts brings on the
/// boss.
class MoveBg final : public Behaviour {
public:
    enum class stage { woods, ice, lava, sea, tropic, jungle, wasteland, darkWoods };

    static void Describe(TypeInfo<MoveBg>& type);

    bool CanFollow(const MoveBg& previous) const;

    /// A bridge has been laid in this stage, or the boss has been summoned without one.
    static inline bool hasBridge = false;

    bool isAvailable = true; ///< not in the chain
    int minimumStage = 1;
    bool notAvailableUntilBoss = false;
    int TerrainType = 0;
    std::vector<int> availableTerrainTypes; ///< the types that may follow it
    stage stageSelected = stage::woods;

private:
    void OnStart() override;
    void OnUpdate() override;
    void Pass();

    Handle<Camera> camera;
    Handle<Object> endPos;
};
