/*
 * On start, gives each child a random x out of five, skipping the one its predecessor got.
 */
#include "game/gameplay/enemies/waves/FireBallPosition.h"

const Registered<FireBallPosition> registered;

void FireBallPosition::OnStart() {
    constexpr std::array positions{-10.0f, -5.0f, 0.0f, 5.0f, 10.0f};
    // -1 matches no index, so the first child may get any lane.
    int lane = -1;
    for (const Handle<Object>& fireball : object->Children()) {
        lane = Random::RangeExcept(0, static_cast<int>(positions.size()), lane);
        fireball->SetLocalPosition({positions[lane], 0, 0});
    }
}
