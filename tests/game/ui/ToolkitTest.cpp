/*
 * Checks the small interface widgets and effects. Gallery tests use a ready-made scene with one
 * sample of each widget, found by name, while Toolkit tests build a canvas of their own from a
 * short script. Results are read as a player would see them where possible: from texts, picture
 * pixels or the object at the front under a point. Several tests stop the time scale to show that
 * a widget runs on real time.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/ui/effects/ParticleFollowers.h"
#include "game/ui/effects/ShinyFadeInEffect.h"
#include "game/ui/widgets/BitmapNumbers.h"
#include "game/ui/widgets/GreyscaleButton.h"
#include "game/ui/widgets/NumberRunText.h"
#include "game/ui/widgets/PointerWidgets.h"
#include "game/ui/widgets/UIGroup.h"
#include "harness/Gallery.h"
#include "harness/Widgets.h"
#include "support/CanvasTest.h"

namespace {

using harness::PointOn;
using harness::TextOf;
using Toolkit = CanvasTest;

class Gallery : public CanvasTest {
protected:
    Gallery() { harness::OpenGallery(game); }
};

TEST_F(Gallery, BitmapNumbersShowTheNearestNumberThatFits) {
    // The row has three places, so 1234 becomes 999, and a negative number becomes 0. Unused
    // places are switched off, which is why only active ones are read.
    for (const auto& [number, digits] : {std::pair{1234, "999"}, {57, "57"}, {-3, "0"}}) {
        Get<BitmapNumber>("Bitmap").ShowNumber(number);
        std::string shown;
        for (const Handle<Image>& place : Scenes::At("Bitmap/Row")->GetAllInChildren<Image>()) {
            if (place->object->IsActive()) shown += place->sprite->name.back();
        }
        EXPECT_EQ(shown, digits);
    }

    Get<BitmapNumber2>("WorldNumber").ShowNumber(20);
    Get<BitmapNumber2>("WorldNumber").SetAlpha(0.5f);
    game.Step();
    const auto pictures = Scenes::At("WorldNumber")->GetAllInChildren<SpriteRenderer>(); // the sign, the sample, digits
    // The middle is taken from the left edge of the sign to the right edge of the last digit, so
    // the sign counts towards the centring.
    const float middle = (pictures[0]->Bounds().x + pictures[3]->Bounds().Max().x) / 2;
    EXPECT_NEAR(middle, Scenes::At("WorldNumber")->Position().x, 1e-4f);
    EXPECT_NEAR(pictures[2]->object->LocalPosition().x, 60 / PixelsPerUnit - 0.1f, 1e-4f);
    EXPECT_EQ(pictures[3]->color.a, 0.5f);
}

TEST_F(Gallery, ACountEasesToItsLatestTargetEvenAfterBeingHidden) {
    auto& counter = Get<NumberRunText>("Counter");
    // -150 guards the grouping: its three digits fill a group, but no comma may follow the sign.
    for (const auto& [value, text] : {std::pair{1234567, "1,234,567"}, {-1500, "-1,500"}, {-150, "-150"}, {0, "0"}}) {
        counter.SetCurrentValue(value);
        EXPECT_EQ(TextOf("Counter"), text);
    }
    counter.Run(100);
    game.Step(30);
    EXPECT_EQ(TextOf("Counter"), "71");
    // The new target arrives while the first count is still running. 142 of 200 is the same share
    // as 71 of 100.
    counter.Run(200);
    game.Step(31);
    EXPECT_EQ(TextOf("Counter"), "142");

    // Hiding the object cuts off a running count, and the next one must still start and finish.
    counter.object->SetActive(false);
    counter.object->SetActive(true);
    counter.Run(5000);
    game.Run(1.1f);
    EXPECT_EQ(TextOf("Counter"), "5,000");
}

TEST_F(Gallery, AGreyButtonIsDrawnGreyAndComesBackAsItWas) {
    const auto face = [&] {
        const glm::ivec2 point = PointOn("Grey", {0.15f, 0.5f});
        return game.Picture().At(point.x, point.y);
    };
    const Pixel before = face();
    auto& button = Get<GreyscaleButton>("Grey");
    button.SetButtonEnable(false);
    // Disabling twice must not store the grey look as the original, or enabling would bring grey
    // back.
    button.SetButtonEnable(false);
    EXPECT_EQ(face().r, face().g);
    EXPECT_FALSE(Get<Button>("Grey").IsInteractable());
    button.SetButtonEnable(true);
    EXPECT_EQ(face(), before);
    EXPECT_EQ(Get<Text>("Grey/Content/Text").color, Color());
}

TEST_F(Gallery, APressedButtonShrinksButKeepsItsReachUntilThePointerLeaves) {
    Time::SetScale(0);
    // At 0.94 the button loses 3 percent of its width on either side, so a pointer 1 percent from
    // the edge is off the drawn face. Padding keeps it within reach; without it the button would
    // count as left and spring back.
    game.Press(PointOn("Colourful", {0.01f, 0.5f}));
    game.Run(0.1f);
    EXPECT_FLOAT_EQ(Scenes::At("Colourful")->LocalScale().x, 0.94f);
    game.MoveTo({0, 0});
    game.Run(0.1f);
    EXPECT_EQ(Scenes::At("Colourful")->LocalScale().x, 1);
    // The extra reach is taken away again once the button has its full size.
    EXPECT_EQ(Get<Image>("Colourful").raycastPadding, Vec4(0));
}

TEST_F(Gallery, LinksAndSlidersReportWhatThePointerDid) {
    std::string heard;
    Get<RichTextHyperLink>("Links").OnHrefClick().AddListener([&](const std::string& id, const auto&) { heard += id; });
    Get<SliderDrag>("Slider").EndDrag.AddListener([&](float value) { heard += fmt::format(" {}", value); });
    for (const float x : {0.25f, 0.48f, 0.72f}) game.Tap(PointOn("Links", {x, 0.5f}));
    game.Drag(PointOn("Slider"), {720, 640});
    // One of the three taps falls between the links and adds nothing. The slider reports once,
    // when the drag ends at its far end.
    EXPECT_EQ(heard, "maphome 1");
}

TEST_F(Gallery, TheShinePacksItsSettingsIntoTheVerticesAndSweeps) {
    auto& shine = Get<ShinyFadeInEffect>("Shiny");
    shine.SetSoftness(0);
    shine.SetAlpha(1);
    std::vector<Vertex> middle(1);
    shine.ModifyMesh(middle);
    // Whole numbers are packed by place value: 4096 is 2 to the 12th and 262144 is 2 to the 18th.
    // With 63 as the top of the last field, the sum stays below 2 to the 24th, up to which a float
    // holds whole numbers exactly.
    EXPECT_EQ(middle[0].uv2, Vec2(31 + 4096 * 15 + 262144 * 63, 2047 + 4096 * 4095));

    const glm::ivec2 point = PointOn("Shiny", {0.5f, 0.6f});
    const Pixel lit = game.Picture().At(point.x, point.y);
    Time::SetScale(0);
    // The sweep must ignore the stopped time scale. Once it has gone past, the sampled point is
    // darker than before.
    shine.Play(0.5f, ShinyFadeInEffect::UpdateMode::UnscaledTime);
    game.Run(1);
    EXPECT_NEAR(shine.location(), 0.98f, 0.02f);
    EXPECT_LT(game.Picture().At(point.x, point.y).b, lit.b);
}

TEST_F(Gallery, TheFrameRateIsColouredAndSurvivesAPause) {
    const auto runAt = [](int fps) {
        // Steps the world directly for two seconds, because the frame length has to differ from
        // the one game.Run uses.
        for (int frame = 0; frame < 2 * fps; ++frame) World::Current().Step(1.0f / static_cast<float>(fps));
    };
    for (const auto& [fps, color] :
         {std::pair{12, Color{1, 0, 0}}, {20, {1, 0.92156863f, 0.015686275f}}, {60, {0, 1, 0}}}) {
        runAt(fps);
        EXPECT_EQ(TextOf("WorldRate"), fmt::format("{}.00 FPS", fps));
        EXPECT_EQ(Get<Text>("Rate").color, color);
    }
    for (const float scale : {0.0f, 1.0f}) {
        // A stopped scale must neither freeze the reading nor bring a division by zero into it.
        Time::SetScale(scale);
        game.Run(0.6f);
        EXPECT_EQ(TextOf("Rate"), "60.00 FPS");
    }
}

TEST_F(Gallery, ParticlesEndTheirLivesAtTheirTarget) {
    game.Run(3);
    for (const auto& [from, to] : {std::pair{"Star1", "Star2"}, {"Star2", "Goal"}}) {
        const auto& particles = Get<ParticleSystem>(from).particles;
        // The particle with the least life left is followed along its velocity to its last moment.
        // Positions are local to the system, so the end is turned into a world point before it is
        // compared.
        const Particle oldest = std::ranges::min(particles, {}, &Particle::remainingLifetime);
        const Vec2 end = oldest.position + oldest.velocity * oldest.remainingLifetime;
        ExpectNear(Scenes::At(from)->TransformPoint({end, 0}), Scenes::At(to)->Position());
    }
}

TEST_F(Toolkit, AFollowerWithoutATargetSaysSoOnce) {
    // Neither name leads to a target, even with a Star1 beside it. Three frames pass, but the
    // complaint may come only once.
    for (const char* name : {"Star", "Star9"}) {
        // Doubled braces are how fmt writes a single one.
        game.Spawn(fmt::format(R"(return {{ name = "Sky", {{ name = "Star1" }},
            {{ name = "{}", ParticleSystem {{ sprites = {{ "fx/dot" }} }}, ParticleFollow {{}} }} }})",
                               name));
        game.Step(3);
        ExpectError("has no object for its particles to follow");
    }
}

TEST_F(Toolkit, FittersFollowTheScreensShape) {
    Resize(1080, 2400);
    Show(R"(CanvasScalerPortrait {}, { name = "Eye", Camera {}, PortraitCamera {} },
            { name = "Sky", RectTransform {}, RawImage {}, ClipFullscreenBackground {} })");
    EXPECT_FLOAT_EQ(Get<Camera>("Eye").orthographicSize, 8);
    ExpectNear(Get<RectTransform>("Sky").Size(), {720, 1600});
    // The picture is cut by an eighth at the left and right, since 0.125 + 0.75 + 0.125 is 1, and
    // reaches slightly past its top and bottom.
    ExpectNear(Get<RawImage>("Sky").uvRect.Min(), {0.125f, -0.0128f}, 1e-4f);
    ExpectNear(Get<RawImage>("Sky").uvRect.Size(), {0.75f, 1.0256f}, 1e-4f);
    Resize(900, 1200);
    ExpectNear(PointOn("Sky", {1, 1}), {900, 1200});

    Scenes::At("Canvas")->DestroyNow();
    Show(R"(CanvasScalerLandscape {}, box("Child"))");
    // The screen is still 900 by 1200. A width of 720 gives a scale of 1.25, and 1200 / 1.25 is
    // 960.
    ExpectNear(Get<RectTransform>("Child").Size(), {720, 960});
}

TEST_F(Toolkit, ThePointerPassesThroughABlockersHoleAndThroughAGroupThatIsOff) {
    Show(R"(box("Below", 0, 0, 400, 400),
            { name = "Blocker", RectTransform { sizeDelta = 400 }, UIGraphicsRaycastClipRect { m_clipRect = "Hole" },
              UIGroup {}, { name = "Hole", RectTransform { sizeDelta = 100 } } })");
    // The hole is 100 wide around the centre, so it ends at 50: a point at 40 falls through, and
    // one at 60 meets the blocker if its group is on.
    EXPECT_EQ(FrontAt({40, 0}), "Below");
    for (const bool on : {false, true}) {
        Get<UIGroup>("Blocker").Switch(on);
        EXPECT_EQ(FrontAt({60, 0}), on ? "Blocker" : "Below");
    }
}

} // namespace
