-- The interface of a flight: its camera, the canvas with the HUD and the panels, the start circle and the choice of controls.
local door = require "door"
local panels = require "hud.panels"
local shop = require "hud.shop"
local status = require "hud.status"
local ui = require "ui"

local hud = {}

-- The interface has a camera of its own, which stands where the stage's never comes.
local AWAY = 1000

local function canvas(name, order, contents)
  return ui.canvas { name = name, renderMode = "Camera", camera = "#GUICamera", sortingOrder = order, contents }
end

local function sprite(name, layer, order)
  return SpriteRenderer { sprite = "hud/" .. name, sortingLayer = layer, sortingOrder = order }
end

local function loop(clip)
  clip.wrap = "Loop"
  return ui.loop(clip)
end

-- It lies where the finger is to hold the plane, and so is measured in world units.
local function startCircle()
  return {
    name = "StartCircleHolder", position = { 0, -14, 10 },
    TapCollider { size = 10 },
    ClipPlayer {
      clips = {
        StartCircleDisappear_Animation = {
          { "Circle", "scale", { 0, 1 }, { 0.12, 1.25, "OutQuad" }, { 0.4, 0, "InBack" } },
          { "Arrow", "active", { 0, false } },
          { "Caption", "active", { 0, false } },
        },
      },
    },
    {
      name = "Circle",
      sprite("start-circle", "UI", -3),
      loop {
        { "Notches", "rotation", { 0, 0 }, { 1.4, -90 } },
        { "Ripple", "scale", { 0, 0.2 }, { 0.5, 0.2 }, { 1.4, 1.6, "OutQuad" } },
        { "Ripple", "SpriteRenderer.color.a", { 0, 0 }, { 0.5, 0 }, { 0.55, 1 }, { 1.4, 0 } },
      },
      { name = "Notches", sprite("start-notches", "UI", -3) },
      { name = "Ripple", sprite("ripple", "UI", -2) },
    },
    {
      name = "Arrow", rotation = 24,
      sprite("hand", "UI", -1),
      loop { { ".", "position", { 0, { 0.7, -1 } }, { 0.5, { 0, 0.2 }, "InQuad" }, { 0.9, { 0, 0.2 } }, { 1.4, { 0.7, -1 }, "InOutSine" } } },
    },
    {
      name = "Caption", position = { 0, -6.2 },
      Canvas { renderMode = "World", sortingLayer = "UI", sortingOrder = -1 }, Text { text = "TOUCH AND HOLD TO FLY", fontSize = 1.2 },
    },
  }
end

-- "Menu" is one unit wide, as the marker of the choice is put a quarter to either side of its middle.
local function controls()
  local width = 500
  local function at(name, x, contents)
    return { name = name, position = { x, 0 }, scale = { 1 / width, 1 / width, 1 }, contents }
  end
  local function choice(number, x, picture, text)
    return at("ControlsType" .. number, x, {
      TapCollider { size = { 236, 190 } },
      ui.card { size = { 228, 184 } },
      ui.image { sprite = "hud/" .. picture, at = { 0, 22 } },
      ui.text { text = text, fontSize = 24, at = { 0, -60 } },
    })
  end
  local function slide(shown, from, to, ease)
    return {
      { ".", "position.y", { 0, from }, { 0.25, to, ease } },
      { ".", "CanvasGroup.alpha", { 0, shown and 0 or 1 }, { 0.2, shown and 1 or 0 } },
      { "ControlsType1", "TapCollider.enabled", { 0, shown } }, { "ControlsType2", "TapCollider.enabled", { 0, shown } },
    }
  end
  local hidden = slide(false, -470, -470)
  hidden[2] = { ".", "CanvasGroup.alpha", { 0, 0 } }
  return canvas("MenuHolder", 60, {
    name = "Menu", scale = { width, width, 1 },
    CanvasGroup { blocksRaycasts = false },
    Animator {
      default = "Hidden", realTime = true,
      states = { Hidden = hidden, PauseGame = slide(true, -470, -380, "OutBack"), UnPauseGame = slide(false, -380, -470, "InQuad") },
    },
    at("Heading", 0, ui.text { text = "CONTROLS", color = ui.colors.gold, at = { 0, 124 } }),
    choice(1, -0.25, "control-follow", "FOLLOW"),
    choice(2, 0.25, "control-drag", "DRAG"),
    at("ControlsSelection", -0.25, ui.image { sprite = "ui/outline", type = "Sliced", color = ui.colors.gold, size = { 244, 198 } }),
  })
end

-- The clouds that a flight starts in, which part when it begins. They ride with the stage's camera.
function hud.clouds()
  local banks = {
    { -11, 19, 1.1 }, { 10, 21, 1.2 }, { 15, 9, 0.9 }, { -15, 5, 1 }, { 14, -6, 0.9 }, { -13, -10, 0.95 }, { 10, -20, 1.2 }, { -10, -22, 1.1 },
  }
  local holder, part, drift = { name = "AnimationHolder" }, {}, { wrap = "PingPong" }
  for index, bank in ipairs(banks) do
    local name, x, y, side = "Bank" .. index, bank[1], bank[2], bank[1] > 0 and 1 or -1
    holder[index] = { name = name, position = { x, y }, scale = { side * bank[3], bank[3] }, { name = "Cloud", sprite("cloud-bank", "Clouds", 10 + index) } }
    part[index] = { name, "position", { 0, { x, y } }, { 1.7, { side * 30, y - 8 }, "InQuad" } }
    drift[index] = { "AnimationHolder/" .. name .. "/Cloud", "position", { 0, { 0, 0 } }, { 3, { index % 3 - 1.2, index % 2 - 0.5 }, "InOutSine" } }
  end
  table.insert(holder, ClipPlayer { clips = { CloudsPart = part } })
  return { name = "ShopAndClouds", ui.loop(drift), holder }
end

-- The fields that tie a screens' handler to its panels, added to `fields`.
function hud.wired(fields)
  fields.resume, fields.slowTimeMenu, fields.pauseMenu = "#Hud", "#SlowTimeScreen", "#PausePopUp"
  fields.keepPlayingMenu, fields.gameOverMenu = "#KeepPlayingPopUp", "#GameOverPopUp"
  return fields
end

-- The interface around a `timeControl` class and a `handler` component. `belowScore` joins the HUD, `shop` is what slow
-- motion offers above the hint at `hintY`, and `windows` are the pause, keep-playing and game-over panels.
function hud.assemble(o)
  return {
    name = "GUICamera", layer = "UI", position = { AWAY, 0, -70 },
    Camera { depth = 1, cullingMask = { "UI" }, clearFlags = "DepthOnly" },
    EventSystem {},
    canvas("Canvas", 50, {
      MenuManager { CurrentMenu = "#SlowTimeScreen", EmptyMenu = "#EmptyMenu" },
      o.handler,
      status.dangerZone(),
      ui.rect {
        name = "Panels", anchor = "fill",
        panels.steady "EmptyMenu",
        panels.fading("SlowTimeScreen", { panels.slowMotionBackdrop(o.hintY), o.shop }),
        panels.steady("Hud", status.all(o.belowScore)),
        o.windows,
      },
    }),
    {
      name = "Interface",
      o.timeControl { slowTimeScreen = "#SlowTimeScreen" },
      startCircle(),
      controls(),
    },
    door.holder(),
  }
end

function hud.stage()
  return hud.assemble {
    timeControl = Interface,
    handler = PopUpHandler(hud.wired { BlackBackgroundPause = "#BlackBackgroundPause" }),
    belowScore = status.stars(),
    shop = shop(),
    windows = {
      panels.pause(true),
      panels.keepPlaying("ui/diamond", ui.counter { name = "Diamond", icon = "ui/diamond", shows = DiamondText {} }, true),
      panels.gameOver(ui.text {
        name = "PrevHighScore", color = ui.colors.pale, align = "left", at = { 110, 0 }, size = { 200, 40 },
        ui.text { name = "Caption", text = "BEST", color = ui.colors.pale, align = "right", at = { -220, 0 }, size = { 200, 40 } },
      }),
    },
  }
end

return hud
