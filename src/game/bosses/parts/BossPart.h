#pragma once

#include <vector>

#include "engine/render/Renderer.h"
#include "game/bosses/BossBody.h"
#include "game/gameplay/enemies/WeaponTarget.h"

/// One gun of a boss. It can be hit once its wave is armed, and leaves a wreck.
class BossPart : public WeaponTarget {
public:
    static void Describe(TypeInfo<BossPart>& type);

    /// Its wave has been armed, and its collider switched on.
    virtual void FireAway() = 0;
    void TakeDamage(int amount) final;
    void HideTurret() { wholeParent->SetActive(false); }
    void ShowTurret() { wholeParent->SetActive(true); }

    bool IsDestroyed() const { return destroyed; }

    int health;

protected:
    using Sprites = std::vector<Handle<Renderer>>;
    enum class Wave { First, Second };

    explicit BossPart(int health) : health(health) {}

    virtual BossBody& Body() const = 0;
    /// The body's scaled health for this kind of part.
    virtual int StartingHealth() const = 0;
    /// What flashes at a hit.
    virtual Sprites HitSprites() const = 0;
    /// Takes a hit off the part and off the body, which loses no more than the part had left.
    virtual void LoseHealth(int amount);
    virtual bool CanBeDestroyed() const { return true; }
    /// Runs once, when the part can no longer be hit.
    virtual void OnDestroyed() = 0;

    /// Lets shots hit it or pass, and marks it for the player accordingly.
    void SetHittable(bool hittable);
    /// The end of a turret or a laser gun, which takes the part's own parent out of the scene.
    void BlowUp(Wave wave);
    void DropStars(int min, int max) const;
    /// Counts this part off its wing. True if it was the last there, and the wing has now changed its look.
    bool WingStep(bool leftWing, Object& normal, Object& damaged) const;
    /// Changes a piece to its damaged look, unless its normal look is gone already.
    static bool Wreck(Object& normal, Object& damaged);
    static int ShotDamage(int base);

    Handle<Object> wholeParent;
    Handle<Object> explosion;

private:
    Routine Hit();
    void ShowHit(bool shown) const;

    Handle<Object> targetMark;
    bool destroyed = false;
};

/// A `Kind` of part on one family of boss.
template <class Family, class Kind>
class PartOf : public Kind {
public:
    static void Describe(TypeInfo<PartOf>& type) {
        type.template Inherit<Kind>();
        type.Field(Family::FieldName, &PartOf::boss);
    }

protected:
    using Kind::Kind;

    BossBody& Body() const final { return *boss; }

    Handle<Family> boss;
};
