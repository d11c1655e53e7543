/*
 * Objects written in Lua carry probes that log their callbacks, and the tests compare that log, or
 * what handles and lookups give, around creation, activation, copying, reparenting and
 * destruction. Creation and enabling are heard at once, while starts and destructions wait for the
 * game to step.
 */
#include "support/Probe.h"

namespace {

using LifeCycle = ProbeTest;

/// Notes, each time unused assets are released, whether something that an object held has been freed by then.
class ReleaseWatch final : public System {
public:
    void Step(Phase /*phase*/) override {}
    void ReleaseUnusedAssets() override { freedBy.push_back(held.expired()); }

    // Weak, so that watching the value does not keep it alive.
    std::weak_ptr<const int> held;
    std::vector<bool> freedBy;
};

TEST_F(LifeCycle, CreationsPrecedeFirstUpdatesAndParentsPrecedeChildren) {
    game.Spawn(
        R"(return { name = "a", { name = "b", Probe {} }, Probe {}, { name = "c", active = false, Probe {} } })");
    EXPECT_EQ(Heard(), "a.create a.enable b.create b.enable");
    game.Step();
    EXPECT_EQ(Heard(), "a.start b.start");

    Scenes::At("a/c")->SetActive(true);
    EXPECT_EQ(Heard(), "c.create c.enable");
    // c has been created but not started, so its start is still due after this; a and b do not
    // start twice.
    Scenes::At("a")->SetActive(false);
    Scenes::At("a")->SetActive(true);
    game.Step();
    EXPECT_EQ(Heard(), "a.disable b.disable c.disable a.enable b.enable c.enable c.start");
}

TEST_F(LifeCycle, DestructionWaitsForTheEndOfTheFrameAndEmptiesHandles) {
    const Handle<Probe> probe = SpawnProbe();
    const Handle<Object> object = probe->object;
    object->Destroy(0.5f);
    // The delay is 0.5 seconds: 0.45 falls short of it, and the 0.1 that follows goes past.
    game.Run(0.45f);
    ASSERT_TRUE(probe);
    game.Run(0.1f);
    EXPECT_EQ(Heard(), "p.disable p.destroy");
    EXPECT_FALSE(probe);

    SpawnProbe(); // takes over the freed ids
    EXPECT_FALSE(object);
    EXPECT_THROW(object->SetActive(true), std::runtime_error);
}

TEST_F(LifeCycle, AFailingCallbackIsLoggedWithItsPathAndTheFrameGoesOn) {
    game.Spawn(R"(return { name = "a", { name = "b", Probe {} }, { name = "c", Probe {} } })");
    int updates = 0;
    // b has no children, so this throws, and c, which comes after it, must still get its update.
    Scenes::At("b")->Get<Probe>()->onUpdate = [] { Scenes::At("b")->Child(3); };
    Scenes::At("c")->Get<Probe>()->onUpdate = [&] { ++updates; };
    game.Step();
    ExpectError(R"(Probe on "a/b": "a/b" has no child 3)");
    EXPECT_EQ(updates, 1);
}

TEST_F(LifeCycle, ACopyPointsIntoItselfAndCarriesWritesToItsTemplate) {
    // An object written in place of a reference becomes a template outside the scene, so Find
    // passes over it until it is copied.
    const Handle<Object> holder = game.Spawn(R"(return { name = "holder", Probe { other = {
        name = "shot", Probe { other = "tip", amount = 1 }, { name = "tip" } } } })");
    const Handle<Object> original = holder->Get<Probe>()->other;
    EXPECT_FALSE(Scenes::Find("shot"));

    original->Get<Probe>()->amount = 7;
    const Handle<Object> copy = original->Instantiate({1, 2, 3});
    EXPECT_EQ(Scenes::Find("shot"), copy);
    EXPECT_EQ(copy->Get<Probe>()->amount, 7);
    EXPECT_EQ(copy->Get<Probe>()->other, copy->Child(0));
    EXPECT_EQ(copy->Child(0)->Position(), Vec3(1, 2, 3));
    // This reference leads out of what is copied, so it is kept, while the one to "tip" above was
    // turned to the copy's own child.
    EXPECT_EQ(holder->Instantiate()->Get<Probe>()->other, original);
}

TEST_F(LifeCycle, LookupPrefersActiveObjects) {
    game.Spawn(
        R"(return { { name = "a", active = false, { name = "x" }, { name = "y" } }, { name = "b", { name = "x" } } })");
    EXPECT_EQ(Scenes::At("x")->Path(), "b/x");
    EXPECT_EQ(Scenes::At("y")->Path(), "a/y");
}

TEST_F(LifeCycle, ReparentingKeepsThePlaceInTheWorld) {
    game.Spawn(
        R"(return { name = "a", position = { 10, 0 }, rotation = 90, scale = 2, { name = "b", position = { 1, 0 } } })");
    const Handle<Object> b = Scenes::At("b");
    // b's offset of 1 is doubled by a's scale and turned by 90 degrees to (0, 2), which a's
    // position moves to (10, 2).
    b->SetParent(nullptr);
    EXPECT_LT(glm::distance(b->LocalPosition(), Vec3(10, 2, 0)), 1e-4f);
    EXPECT_NEAR(EulerAngles(b->LocalRotation()).z, 90, 1e-3f);
    EXPECT_EQ(b->LocalScale(), Vec3(2, 2, 1));
    b->SetParent(Scenes::At("a"));
    EXPECT_LT(glm::distance(b->LocalPosition(), Vec3(1, 0, 0)), 1e-4f);
}

TEST_F(LifeCycle, ClassWideStateLastsUntilTheNextLaunch) {
    Probe::shared = 9;
    game.Relaunch();
    EXPECT_EQ(Probe::shared, 5);
}

TEST_F(LifeCycle, ASceneLoadReleasesUnusedAssetsOnceTheObjectsOfTheSceneThatWentAreFreed) {
    ReleaseWatch& watch = World::Current().Use<ReleaseWatch>();
    auto asset = std::make_shared<const int>();
    watch.held = asset;
    SpawnProbe()->onPing = [asset] {};
    // Leaves the probe's closure as the last owner, so the value is freed by the time of the
    // release only if the probe went before it.
    asset.reset();
    game.Open("Splash");
    EXPECT_EQ(watch.freedBy, std::vector<bool>{true});
}

} // namespace
