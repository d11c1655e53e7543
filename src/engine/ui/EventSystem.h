#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace engine {

/// While at least one runs, the pointer reaches the UI: see Pointer.h.
class EventSystem final : public Component {
public:
    /// The objects that catch a pointer at a screen point, front to back.
    static std::vector<Handle<Object>> RaycastAll(Vec2 screenPoint);

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
