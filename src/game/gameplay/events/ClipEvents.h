// One-line receivers for the events of clips, and two components that act by themselves.
#pragma once

#include "game/core/Prelude.h"

class AnimEvents final : public Behaviour {
public:
    static void Describe(TypeInfo<AnimEvents>& type);

    void DisableObject() { object->SetActive(false); }
    void DisableParentObject() { object->Parent()->SetActive(false); }
};

/// Ends an enemy's death clip.
class EnemyDeleteEvent final : public Behaviour {
public:
    static void Describe(TypeInfo<EnemyDeleteEvent>& type);

    void DeleteThisObject() { object->Destroy(); }
};

/// Sets a dropped star turning.
class StarIdle final : public Behaviour {
public:
    static void Describe(TypeInfo<StarIdle>& type);

    void PlayIdle();
};

/// Fires the bullets of the "BulletPool" beside it, each from the launch point and with the damage that it holds.
class FireEvent final : public Behaviour {
public:
    static void Describe(TypeInfo<FireEvent>& type);

    void BossGunFireBullet();

private:
    int bulletIndex = 0;
};

/// Destroys its parent a second after it has left the view.
class AutoDestroy final : public Behaviour {
public:
    static void Describe(TypeInfo<AutoDestroy>& type);

    void OnBecameInvisible() override { CallAfter("DestroyParent", 1); }
    void DestroyParent() { object->Parent()->Destroy(); }
};

/// Scrolls its renderer's picture along y.
class AnimatedTexture final : public Behaviour {
public:
    static void Describe(TypeInfo<AnimatedTexture>& type);

private:
    void OnUpdate() override;

    float scrollSpeed = 0.5f; ///< pictures a second
};
