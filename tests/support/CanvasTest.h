#pragma once

#include <string>

#include "engine/services/Screen.h"
#include "engine/ui/EventSystem.h"
#include "support/GameTest.h"

/// A test of widgets on a canvas of their own.
class CanvasTest : public GameTest {
protected:
    /// Puts Lua objects on "Canvas" and runs a frame. They may use `box(name, x, y, width, height, ...)`: a plain
    /// image.
    Handle<Object> Show(const std::string& widgets) {
        const Handle<Object> canvas = game.Spawn(R"(
            local function box(name, x, y, width, height, ...)
              return { name = name, Image {},
                RectTransform { anchoredPosition = { x or 0, y or 0 }, sizeDelta = { width or 0, height or 0 } }, ... }
            end
            return { name = "Canvas", RectTransform {}, Canvas {}, CanvasScaler {}, GraphicRaycaster {}, EventSystem {},
        )" + widgets + "}");
        game.Step();
        return canvas;
    }

    void Resize(int width, int height) {
        game.host.screenWidth = width;
        game.host.screenHeight = height;
        game.Step();
    }

    /// A drag that ends with the pointer at rest, so nothing coasts on.
    void DragAndRest(Vec2 from, Vec2 to) {
        game.Press(from);
        game.MoveTo(to);
        game.Run(0.5f);
        game.Release();
    }

    /// The name of what catches the pointer at an offset from the middle of the screen.
    static std::string FrontAt(Vec2 offset) {
        const auto hits = EventSystem::RaycastAll(Screen::Size() / 2.0f + offset);
        return hits.empty() ? "" : hits.front()->name;
    }

    template <class T>
    static T& Get(std::string_view path) {
        return *Scenes::At(path)->Require<T>();
    }

    static void ExpectNear(Vec2 actual, Vec2 expected, float tolerance = 0.1f) {
        EXPECT_NEAR(actual.x, expected.x, tolerance);
        EXPECT_NEAR(actual.y, expected.y, tolerance);
    }
};
