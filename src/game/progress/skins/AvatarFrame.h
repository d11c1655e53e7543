#pragma once

#include <vector>

#include "engine/ui/Image.h"
#include "game/core/Prelude.h"

/// The pilot's picture, which follows the chosen skin.
class AvatarFrame final : public Behaviour {
public:
    static void Describe(TypeInfo<AvatarFrame>& type);

    void ChangeAvatar() const;

private:
    void OnStart() override { ChangeAvatar(); }
    void OnEnable() override;
    void OnDisable() override;

    std::vector<SpriteRef> avatars; // one for each skin
};
