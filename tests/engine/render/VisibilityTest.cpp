/*
 * Moves a probed sprite and the camera about and compares the log of callbacks, then checks how
 * the camera maps screen and world points. Reading the log empties it, so an expectation covers
 * only what came since the last reading.
 */
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "support/Probe.h"

namespace engine {
namespace {

class VisibilityTest : public ProbeTest {
protected:
    VisibilityTest() { game.Spawn(R"(return { name = "Eye", tag = "MainCamera", Camera {} })"); }

    std::string HeardAfter(int frames) {
        game.Step(frames);
        return Heard();
    }
};

TEST_F(VisibilityTest, CallbacksFollowTheBoundsAndFireOnChangesOnly) {
    const auto glow = game.Spawn(R"(return { name = "p", Probe {}, SpriteRenderer { sprite = "fx/glow" } })");
    EXPECT_EQ(HeardAfter(3), "p.create p.enable p.start p.visible");
    glow->SetPosition({0, 24.5f, 0}); // 2 units above the view, and 2.25 in radius
    EXPECT_EQ(HeardAfter(2), "");
    // Its foot is at 25 - 2.25 = 22.75, just over the view's top at 22.5; raising the camera by 1
    // lifts that top to 23.5.
    glow->SetPosition({0, 25, 0});
    EXPECT_EQ(HeardAfter(2), "p.invisible");
    Camera::Main()->object->SetPosition({0, 1, 0});
    EXPECT_EQ(HeardAfter(2), "p.visible");

    // Off and on between two frames still counts as a change.
    glow->Get<SpriteRenderer>()->enabled = false;
    glow->Get<SpriteRenderer>()->enabled = true;
    EXPECT_EQ(HeardAfter(1), "p.invisible p.visible");
    glow->SetActive(false);
    glow->SetActive(true);
    EXPECT_EQ(HeardAfter(1), "p.disable p.enable p.visible");
}

TEST_F(VisibilityTest, ScreenAndWorldPointsMapOntoEachOther) {
    const Handle<Camera> camera = Camera::Main();
    camera->object->SetPosition({3, 100, -70});
    // The lower right corner, as y counts upwards: 100 - 22.5 = 77.5.
    const Vec3 corner = camera->ScreenToWorldPoint({720, 0});
    EXPECT_NEAR(corner.x, 3 + 22.5 * 9 / 16, 1e-4);
    EXPECT_NEAR(corner.y, 77.5, 1e-4);
    EXPECT_LT(glm::distance(camera->WorldToScreenPoint(corner), Vec2(720, 0)), 0.01f);
}

} // namespace
} // namespace engine
