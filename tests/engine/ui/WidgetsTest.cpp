/*
 * Checks the widgets by acting as the player does: a test shows a small Lua layout on a canvas,
 * sends taps, drags, keys or wheel turns at screen points, and then reads listeners, positions or
 * drawn pixels. PointOn() turns a widget's name into a screen point, its middle unless a fraction
 * of the rectangle is given. The expected numbers assume a 720 by 1280 screen with its centre at
 * (360, 640), unless the test resizes it. Screen y grows upwards.
 */
#include "engine/services/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "harness/Widgets.h"
#include "support/CanvasTest.h"

namespace {

using harness::PointOn;

class Widgets : public CanvasTest {
protected:
    void CountClicks(std::string_view path) {
        Get<Button>(path).onClick.AddListener([this] { ++clicks; });
    }

    int clicks = 0;
};

TEST_F(Widgets, RectanglesFollowTheirAnchorsOnAnyScreenAndThroughACamera) {
    // The camera stands away from the origin on purpose: the screen points must come out the same
    // as in overlay mode.
    game.Spawn(R"(return { name = "Eye", position = { 5, 300, -70 }, tag = "MainCamera", Camera {} })");
    Show(R"({ name = "Bar",
              RectTransform { anchorMin = { 0, 1 }, anchorMax = 1, pivot = { 0.5, 1 }, sizeDelta = { -20, 100 } },
              { name = "Icon", RectTransform { anchorMin = { 1, 0.5 }, anchorMax = { 1, 0.5 }, sizeDelta = 40,
                                               anchoredPosition = { -30, 0 } } } })");
    for (const auto mode : {Canvas::RenderMode::Overlay, Canvas::RenderMode::Camera}) {
        Get<Canvas>("Canvas").renderMode = mode;
        Resize(1440, 3200);
        // The canvas is drawn at two pixels a unit here, so it is 720 by 1600 units. The bar spans
        // x 10 to 710 and y 1500 to 1600; the icon sits 30 left of its right end at (680, 1550),
        // which is (1360, 3100) in pixels.
        ExpectNear(PointOn("Icon"), {1360, 3100});
        Resize(960, 1280);
        // At one pixel a unit the bar hangs from the top edge, 100 high and 10 short of each side:
        // 1280 - 100 = 1180.
        ExpectNear(PointOn("Bar", {0, 0}), {10, 1180});
        ExpectNear(PointOn("Icon"), {920, 1230});
    }

    const Handle<Object> copy = Scenes::At("Icon")->Instantiate(Scenes::At("Bar"));
    copy->name = "Copy";
    game.Step();
    ExpectNear(PointOn("Copy"), {920, 1230});
    copy->SetLocalPosition({0, -10, 0});
    game.Step();
    // A local position counts from the parent's pivot, not from the anchors. The bar's pivot is
    // the middle of its top edge, (480, 1280), so 10 below it is 1270.
    ExpectNear(PointOn("Copy"), {480, 1270});
}

TEST_F(Widgets, AButtonClicksOnlyWhenPressedAndReleasedOnItWhileUsable) {
    // The icon covers the middle of the button, so the tap lands on a child and has to reach the
    // button above it.
    Show(R"({ name = "Group", CanvasGroup {}, box("Go", 0, 0, 200, 100, Button {}, box("Icon", 0, 0, 20, 20)) })");
    CountClicks("Go");
    harness::TapWidget(game, "Go");
    EXPECT_EQ(clicks, 1);
    // One drag leaves the button before the release and the other starts outside it, so neither is
    // a click.
    game.Drag(PointOn("Go"), {10, 10});
    game.Drag({10, 10}, PointOn("Go"));

    Get<CanvasGroup>("Group").interactable = false;
    game.Tap(PointOn("Go"));
    Get<CanvasGroup>("Group").interactable = true;

    // The event system is switched off between press and release. The half-finished press must not
    // become a click, nor may the tap that follows.
    game.Press(PointOn("Go"));
    Get<EventSystem>("Canvas").enabled = false;
    game.Release();
    game.Tap(PointOn("Go"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, RaysStopAtTheFrontmostGraphicAndRespectMasksAndPadding) {
    Show(R"(box("Back", 0, 0, 400, 400),
            { name = "Mask", RectTransform { sizeDelta = 100 }, RectMask {}, box("Front", 0, 0, 300, 300) })");
    // The mask reaches 50 to each side of the centre and Front reaches 150, so at 60 Front is cut
    // away and Back is hit. Back itself ends at 200.
    EXPECT_EQ(FrontAt({40, 0}), "Front");
    EXPECT_EQ(FrontAt({60, 0}), "Back");
    EXPECT_EQ(FrontAt({210, 0}), "");
    // Negative padding widens the area that takes rays: the right side moves out by 20 to 220,
    // which now includes 210.
    Get<Graphic>("Back").raycastPadding = {0, 0, -20, 0};
    EXPECT_EQ(FrontAt({210, 0}), "Back");
    Get<GraphicRaycaster>("Canvas").enabled = false;
    EXPECT_EQ(FrontAt({0, 0}), "");
}

TEST_F(Widgets, AListScrollsByDragFlickWheelAndBarWithoutClickingItsButtons) {
    Show(R"(box("List", 0, 0, 400, 400, ScrollView { content = "Items", verticalScrollbar = "#Bar" }, RectMask {},
              { name = "Items", RectTransform { anchorMin = { 0.5, 1 }, anchorMax = { 0.5, 1 }, pivot = { 0.5, 1 } },
                LinearLayoutGroup { vertical = true }, ContentSizeFitter { vertical = true },
                box("First", 0, 0, 400, 400, Button {}), box("Rest", 0, 0, 400, 2000) }),
            box("Bar", 300, 0, 40, 400, Scrollbar { vertical = true, handle = "Handle" }, box("Handle", 0, 0, 40, 0)))");
    CountClicks("First");
    // Three seconds let the momentum and the spring come to rest before the offset is read.
    const auto settled = [&] {
        game.Run(3);
        return Get<RectTransform>("Items").AnchoredPosition().y;
    };

    DragAndRest({360, 500}, {360, 700});
    EXPECT_NEAR(settled(), 200, 1);
    // The content is 2400 high in a window of 400, so it can scroll by 2000. An offset of 200
    // leaves the bar at 1 - 200 / 2000 = 0.9, with 1 at the top.
    EXPECT_NEAR(Get<Scrollbar>("Bar").Value(), 0.9f, 0.001f);
    EXPECT_EQ(clicks, 0);

    game.Drag({360, 500}, {360, 700}, 0.1f);
    // The drag alone would end at 400; the rest comes from the momentum of a quick flick.
    EXPECT_GT(settled(), 600);
    game.Drag({360, 800}, {360, 0}, 0.1f);
    EXPECT_NEAR(settled(), 0, 0.01f) << "it springs back to the top";

    game.MoveTo({360, 640});
    // The pointer is over the list, which the wheel needs. The turn is larger than the way that is
    // left, so the offset stops at the end, 2000.
    Input::TurnWheel(-100);
    EXPECT_NEAR(settled(), 2000, 0.01f);
    game.Tap(PointOn("Bar"));
    EXPECT_NEAR(settled(), 1000, 1);
}

TEST_F(Widgets, ASliderFollowsThePointerWithinItsRange) {
    Show(R"(box("Volume", 0, 0, 400, 40, Slider { minValue = 10, maxValue = 30, handle = "Knob" },
                box("Knob", 0, 0, 40, 40)))");
    float heard = 0;
    Get<Slider>("Volume").onValueChanged.AddListener([&](float value) { heard = value; });
    // A quarter of the way along gives 10 + 0.25 * (30 - 10) = 15.
    game.Tap(PointOn("Volume", {0.25f, 0.5f}));
    EXPECT_FLOAT_EQ(heard, 15);
    // The pointer leaves the slider on both axes. The value stops at the maximum and the knob at
    // the right end, x = 360 + 200, without leaving its height.
    game.Drag(PointOn("Knob"), {720, 0});
    EXPECT_FLOAT_EQ(heard, 30);
    ExpectNear(PointOn("Knob"), {560, 640});
}

TEST_F(Widgets, AnInputFieldEditsByCharactersWhileItHasTheFocus) {
    Show(
        R"(box("Name", 0, 0, 400, 80, InputField { label = "Label", characterLimit = 4 }, { name = "Label", Text {} }))");
    std::string confirmed;
    Get<InputField>("Name").onEndEdit.AddListener([&](const std::string& text) { confirmed = text; });
    const auto type = [&](std::string_view keys) {
        Input::Type(keys);
        game.Step();
        return harness::TextOf("Label");
    };
    EXPECT_EQ(type("no"), "");
    harness::TapWidget(game, "Name");
    EXPECT_TRUE(Input::IsTextEntry());
    // The backspace removes the whole ë, though it is two bytes long, and the tab is dropped. Four
    // characters remain, in seven bytes, so the limit counts characters.
    EXPECT_EQ(type("Zoë\bé\t€"), "Zoé€");
    EXPECT_EQ(type("more"), "Zoé€");
    game.Tap({10, 10});
    EXPECT_EQ(confirmed, "Zoé€");
    EXPECT_FALSE(Input::IsTextEntry());
}

TEST_F(Widgets, AGridFillsItsLinesFromItsStartCorner) {
    // Where the middle of the third cell must be. Cells are 100 wide with gaps of 10, so two
    // columns take 210 of the 250 and the block is centred: C opens the second row at 360 - 55 =
    // 305 and 640 - 55 = 585. Three columns put it at 360 + 110. With the vertical axis from the
    // lower left, A and B fill the first column and C starts the next. The padding is 5 on the
    // left and 7 at the top. The centring grid puts a lone last cell in the middle of its line.
    const std::vector<std::pair<std::string, Vec2>> thirdCells = {
        {"GridLayoutGroup {", {305, 585}},
        {R"(GridLayoutGroup { constraint = "FixedColumnCount", constraintCount = 3,)", {470, 640}},
        {R"(GridLayoutGroup { constraint = "FixedRowCount", constraintCount = 3,)", {360, 530}},
        {R"(GridLayoutGroup { startAxis = "Vertical", startCorner = "LowerLeft",)", {415, 585}},
        {"GridLayoutGroup { childAlignment = { 0, 1 }, padding = { 5, 0, 0, 7 },", {290, 598}},
        {"GridLayoutGroupCenter {", {360, 585}},
        {R"(GridLayoutGroupCenter { startCorner = "LowerRight",)", {360, 695}},
    };
    for (const auto& [grid, third] : thirdCells) {
        SCOPED_TRACE(grid);
        const Handle<Object> canvas =
            Show(R"(box("Grid", 0, 0, 250, 250, )" + grid + R"( spacing = 10 }, box("A"), box("B"), box("C")))");
        ExpectNear(PointOn("C"), third);
        // The next layout uses the same names, so this one has to be gone first.
        canvas->DestroyNow();
    }
}

TEST_F(Widgets, LabelledButtonsShareDrawCallsYetCoverOneAnotherInOrder) {
    Show(R"((function()
        local row = {}
        for i = 1, 4 do row[i] = box("Key" .. i, i * 150 - 375, 0, 140, 140,
          { name = "Label", Text { text = "I", fontSize = 120, color = "#ff0000" } }) end
        return row
    end)())");
    // One call draws the four boxes and one the four labels, as no box covers another key's label.
    EXPECT_EQ(game.DrawCalls(), 2);
    EXPECT_EQ(game.Picture().At(135, 640), (Pixel{255, 0, 0, 255}));

    // The last key now spans x 65 to 155 and beyond, over the first label at 135, so its box must
    // be drawn after that label.
    Scenes::At("Key4")->SetLocalPosition(Scenes::At("Key1")->LocalPosition() - Vec3{50, 0, 0});
    EXPECT_EQ(game.Picture().At(135, 640), WhitePixel) << "the last key hides the first one's label";

    for (const char* key : {"Key1", "Key4"}) Scenes::At(key)->SetLocalPosition({2000, 0, 0});
    EXPECT_EQ(game.DrawCalls(), 2) << "what is off the screen takes none";
}

TEST_F(Widgets, MasksAndFillsCutWhatIsDrawn) {
    Show(R"({ name = "Mask", RectTransform { sizeDelta = { 100, 400 } }, RectMask {},
              { name = "Dial", RectTransform { sizeDelta = 300 },
                Image { type = "Filled", fillMethod = "Radial", fillAmount = 0.625 } } })");
    const Bitmap picture = game.Picture();
    const auto lit = [&](int x, int y) { return picture.At(360 + x, 640 + y) == WhitePixel; };
    // 0.625 of a turn is 225 degrees, counted from positive y towards positive x. The point (-20,
    // -40) lies at about 207 and is lit; (-40, -20) lies at about 243 and is not. The point (60,
    // 0) is within the arc but outside the mask, which ends at 50.
    EXPECT_TRUE(lit(40, 100) && lit(40, -100) && lit(-20, -40));
    EXPECT_FALSE(lit(-40, -20) || lit(-40, 100) || lit(60, 0));
}

TEST_F(Widgets, APictureThatPromisesToHideWhatIsUnderItLeavesThatOut) {
    Show(R"(box("Under", 0, 0, 200, 200),
            { name = "Cover", RectTransform { anchorMin = 0, anchorMax = 1 }, RawImage { material = "Unlit/Unlit-Texture" } })");
    constexpr Pixel Blue{0, 0, 255, 255};
    const TextureRef picture = Texture::FromBitmap({2, 2, Blue});
    Get<RawImage>("Cover").texture = picture;
    EXPECT_EQ(game.DrawCalls(), 2);
    // The cover fills the screen, so once its picture is marked opaque the box beneath needs no
    // draw call.
    picture->opaque = true;
    EXPECT_EQ(game.DrawCalls(), 1);
    EXPECT_EQ(game.Picture().At(360, 640), Blue);
}

} // namespace
