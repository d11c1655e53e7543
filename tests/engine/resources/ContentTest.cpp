/*
 * Lua files are written into a folder made for the test, the engine is started on them, and the
 * tests look at what loads, what is refused and in which words. Where a test rewrites a file that
 * was already read, it relaunches before looking again. Loading and unloading a scene are only
 * asked for by the calls and happen in a later step, so the outcome is checked after stepping.
 */
#include "engine/resources/Content.h"
#include "support/Probe.h"
#include "support/TemporaryFolder.h"

namespace {

/// The engine on a small asset folder of its own.
class SmallContent : public ProbeTest {
protected:
    void SetUp() override {
        assets.Write("settings.lua", R"(return { scenes = { "One", "Two" }, tags = {}, layers = { "Default" },
                                                 contacts = {}, sortingLayers = { "Default" } })");
        assets.Write("scenes/One.lua", R"(return { { name = "a", Probe {} }, { name = "b", Probe {} } })");
        assets.Write("scenes/Two.lua", R"(return { { name = "c", Probe {} } })");
        // The folder must be filled and named before the relaunch, which starts the engine on it.
        game.host.assetFolder = assets.path;
        game.Relaunch();
    }

    TemporaryFolder assets;
};

TEST_F(SmallContent, ALoadReplacesAllButWhatIsKeptAtTheEndOfTheFrame) {
    game.Open("One");
    EXPECT_EQ(Heard(), "a.create a.enable b.create b.enable a.start b.start");
    Scenes::At("b")->KeepAcrossScenes();
    // Counted from 0 in the list of the settings, so 1 is "Two".
    Scenes::Load(1);
    EXPECT_EQ(Heard(), "");
    game.Step();
    // c has not started yet, as its scene opens once the frame's starts are over; b, being kept,
    // says nothing.
    EXPECT_EQ(Heard(), "a.disable a.destroy c.create c.enable");
    EXPECT_EQ(Scenes::ActiveIndex(), 1);
    EXPECT_TRUE(Scenes::Find("b"));
    EXPECT_THROW(Scenes::Load("Three"), std::runtime_error);
}

TEST_F(SmallContent, AnAddedSceneCanBeHeldBackAndUnloaded) {
    game.Open("One");
    const auto load = Scenes::LoadAdditive("Two");
    load->allowActivation = false;
    // Several frames, so that only the hold can be what keeps the scene out.
    game.Step(3);
    EXPECT_FALSE(load->isDone || Scenes::Find("c"));
    load->allowActivation = true;
    game.Step();
    EXPECT_TRUE(load->isDone && Scenes::Find("c"));
    Scenes::Unload("Two");
    game.Step();
    EXPECT_FALSE(Scenes::Find("c"));
    EXPECT_TRUE(Scenes::Find("a"));
}

TEST_F(SmallContent, AMistakeNamesItsFileItsObjectAndWhatWasExpected) {
    // Each item is placed in the object "y" inside "x" of resources/Bad.lua, which is why paths
    // read "x/y" and "res:Bad" leads back to itself. The second text need only occur somewhere in
    // the mistake.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"(Probe { amount = "lots" })", R"("x/y": Probe: amount: expected a number, found "lots")"},
        {R"(Probe { amuont = 1 })", R"("x/y": Probe: no field "amuont")"},
        {R"(Probe { other = "#z" })", R"(other: expected a reference to an object, found "#z")"},
        {R"(Probe { other = "res:Bad" })", "refers to itself"},
        {R"(Probe { onPoke = { ".", "Pong" } })", R"(has the operation "Pong")"},
        {R"(Porbe {})", "line:1: no component or global is named Porbe"},
        {R"(tag = "Nope")", R"("x/y": tag: expected a tag)"},
        {R"({ position = { 1, 2 } })", "expected a name, found nothing"},
        {R"(ClipPlayer { clips = { A = { { "z", "position.x", { 0, 1 } } } } })", R"(A: there is no "z")"},
        {R"(ClipPlayer { clips = { A = { events = { { 0, "Boom" } } } } })", R"(receives the event "Boom")"},
        {R"(io.open("x"))", "no component or global is named io"},
        {R"(require "/etc/passwd")", "leaves its folder"},
        {R"(})", "line:1:"},
        {R"(Probe { other = "res:Gone/Away" })", "resources/Gone/Away.lua: there is no such file"},
        {R"((function() while true do end end)())", "line:1: does not finish"},
        {R"(require "spin")", "lib/spin.lua:2: does not finish"},
    };
    // The endless loop stands on the second line, as the expected text says. The file is there for
    // every case, yet each counts one mistake, so it is reported only through what requires it.
    assets.Write("lib/spin.lua", "local turns = 0\nrepeat turns = turns + 1 until false");
    for (const auto& [item, expected] : cases) {
        assets.Write("resources/Bad.lua", fmt::format(R"(return {{ name = "x", {{ name = "y", {} }} }})", item));
        game.Relaunch();
        const auto mistakes = Content::Current().CheckAll();
        ASSERT_EQ(mistakes.size(), 1U) << item;
        // The resource being checked is named first even when the fault lies in a file that it
        // requires.
        EXPECT_TRUE(mistakes[0].starts_with("resources/Bad.lua: ")) << mistakes[0];
        EXPECT_NE(mistakes[0].find(expected), std::string::npos) << mistakes[0];
    }
}

TEST_F(SmallContent, AContentMistakeEndsTheRunAtLaunchButInPlayOnlyASceneThatCannotOpenDoes) {
    // Fails on the first call alone, so that probes left from earlier steps add no errors to later
    // ones. The count is part of the closure: loadMissing itself never runs, and each probe given
    // it gets a copy with its one try unspent.
    const auto failOnce = [](auto fail) {
        return [fail, tries = 1]() mutable {
            if (tries-- > 0) fail();
        };
    };
    const auto loadMissing = failOnce([] { Resources::Load("Gone"); });
    SpawnProbe()->onUpdate = failOnce([] { Fail("a fault of the code"); });
    game.Step();
    ExpectError("a fault of the code");
    EXPECT_FALSE(World::Current().Ended());
    SpawnProbe()->onUpdate = loadMissing;
    game.Step();
    ExpectError(R"(Probe on "p": resources/Gone.lua: there is no such file)");
    EXPECT_TRUE(World::Current().Ended());

    game.Relaunch();
    // From here on, a load that fails in a callback is logged and the run goes on.
    World::Current().FinishLaunch();
    SpawnProbe()->onUpdate = loadMissing;
    game.Step();
    ExpectError("resources/Gone.lua");
    EXPECT_FALSE(World::Current().Ended()) << "in play, a mistake spoils only its callback";

    // The name is a number, so the scene cannot be built. Load accepts the scene, which the
    // settings list, and the mistake comes up in the step.
    assets.Write("scenes/Two.lua", "return { { name = 1 } }");
    Scenes::Load("Two");
    game.Step();
    ExpectError("scenes/Two.lua: ");
    EXPECT_TRUE(World::Current().Ended());
}

TEST_F(SmallContent, AFileCanHoldAFolderOfTemplates) {
    assets.Write("resources/Kit.lua",
                 R"(return { templates = { Wheel = { name = "Wheel" }, Axle = { name = "Axle" } } })");
    assets.Write("resources/Kit/Axle.lua", R"(return { name = "LongAxle" })");
    EXPECT_EQ(Resources::Load("Kit/Wheel")->name, "Wheel");
    EXPECT_EQ(Resources::Load("Kit/Axle")->name, "LongAxle") << "a file of its own comes first";
    // Compares addresses: a template is made once and shared by later loads.
    EXPECT_EQ(&*Resources::Load("Kit/Wheel"), &*Resources::Load("Kit/Wheel"));
    try {
        Resources::Load("Kit/Spoke");
        ADD_FAILURE() << "a template that the folder lacks";
    } catch (const std::runtime_error& mistake) {
        EXPECT_STREQ(mistake.what(), R"(resources/Kit.lua: there is no template "Spoke" in it)");
    }

    assets.Write("resources/Kit.lua", R"(return { templates = { Wheel = { name = "Wheel", Porbe {} } } })");
    game.Relaunch();
    const auto mistakes = Content::Current().CheckAll();
    ASSERT_EQ(mistakes.size(), 1U);
    EXPECT_TRUE(mistakes[0].starts_with("resources/Kit.lua: ")) << mistakes[0];
}

TEST_F(SmallContent, TablesAlikeAreKeptOnceButEveryObjectKeepsItsOwn) {
    assets.Write("resources/Pair.lua", R"(
        local function shot() return { name = "Shot", position = { 0, 1 }, Probe {} } end
        return { spots = { { 1, 2 }, { 1, 2 }, { 1, 3 }, { 0 }, { -0.0 } }, shots = { shot(), shot() } })");
    const Value& pair = Content::Current().File("resources/Pair.lua");
    // Gives addresses, as equal contents would not tell one shared table from two alike.
    const auto table = [&](std::string_view list, std::size_t index) { return &pair[list].At(index).AsTable(); };
    EXPECT_EQ(table("spots", 0), table("spots", 1));
    EXPECT_NE(table("spots", 0), table("spots", 2));
    EXPECT_NE(table("spots", 3), table("spots", 4)) << "the sign of a zero is kept";
    EXPECT_NE(table("shots", 0), table("shots", 1));
    // The shots stay apart because each is an object, but the plain tables within them are shared.
    EXPECT_EQ(&pair["shots"].At(0)["position"].AsTable(), &pair["shots"].At(1)["position"].AsTable());
    EXPECT_NE(&Content::Current().InlineTemplate(pair["shots"].At(0)),
              &Content::Current().InlineTemplate(pair["shots"].At(1)))
        << "two templates, though alike";
}

TEST_F(SmallContent, AResourcePathCannotLeaveTheResourceFolder) {
    assets.Write("secret.txt", "outside");
    assets.Write("resources/Notes/note.txt", "inside");
    EXPECT_EQ(Resources::LoadText("Notes/note"), "inside");
    EXPECT_EQ(Resources::LoadText("Notes/none"), std::nullopt);
    // The secret exists, so these are refused for where they lead; a file that is merely absent
    // gives nullopt, as above. The second path goes down into a real folder first.
    for (const std::string& path : {std::string("../secret"), std::string("Notes/../../secret"), assets / "secret"}) {
        EXPECT_THROW(Resources::LoadText(path), std::runtime_error) << path;
    }
    EXPECT_THROW(Resources::Load("../scenes/Two"), std::runtime_error);
}

} // namespace
