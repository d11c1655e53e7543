// The tutorial hero's bullets and stars.
#include "game/gameplay/hero/Bullet.h"
#include "game/gameplay/hero/StarDestroyer.h"

class Tut_Bullet final : public Bullet {};
class Tut_SideBullet final : public SideBullet {};

/// A star that the magnet pulls by the frame, however slowly time runs.
class Tut_StarDestroyer final : public StarDestroyer {
private:
    float DragStep() const override { return 0.25f; }
};

const Registered<Tut_Bullet, Tut_SideBullet, Tut_StarDestroyer> registered;
