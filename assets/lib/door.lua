-- The loading door, which is shut while one scene gives way to the next.
local door = {}

local TRAVEL = 1010 -- takes each half, and the logo on the upper one, off the tallest screen

-- The tracks that move both halves through keys of { seconds, how far open (0 to 1), ease }.
local function slide(keys)
  local function track(half, direction)
    local result = { "Door/" .. half, "position" }
    for _, key in ipairs(keys) do
      result[#result + 1] = { key[1], { 0, key[2] * TRAVEL * direction }, key[3] }
    end
    return result
  end
  return track("Upper", 1), track("Lower", -1)
end

-- The halves meet half a second after `start`, and bounce.
local function slam(start)
  return slide {
    { start, 1 }, { start + 0.5, 0, "InCubic" }, { start + 0.58, 0.022, "OutQuad" }, { start + 0.68, 0, "InQuad" },
  }
end

local function arrival()
  return {
    { "Door", "active", { 0, true } },
    { "Blocker", "active", { 0, true } },
    { "Door/Upper/Glow", "Image.alpha", { 0.7, 0 }, { 1, 0.9, "OutQuad" }, { 1.8, 0, "InOutSine" } },
    { "Door/Upper/Logo", "scale", { 0.7, 1 }, { 0.95, 1.07, "OutQuad" }, { 1.5, 1, "InOutSine" } },
    { "Door/Upper/Glint", "scale", { 0.85, 0 }, { 1.1, 1.6, "OutBack" }, { 1.5, 0, "InQuad" } },
    { "Door/Upper/Glint", "rotation", { 0.85, 0 }, { 1.5, -90 } },
    events = { { 0.8, "Glow" } },
    slam(0),
  }
end

local function departure(wait)
  return {
    { "Door", "active", { 0, true }, { wait + 0.7, false } },
    events = { { wait, "OpenDoor" }, { wait + 0.5, "Clouds" } },
    slide { { wait, 0 }, { wait + 0.12, 0.02, "OutQuad" }, { wait + 0.7, 1, "InCubic" } },
  }
end

local function picture(sprite)
  return Image { sprite = "door/" .. sprite, raycastTarget = false }
end

local function halves(label)
  return {
    name = "Door",
    {
      name = "Lower", picture "lower",
      label and { name = "Label", position = { 0, -420 }, Text { text = label, fontSize = 40, letterSpacing = 0.08 } },
    },
    {
      name = "Upper", picture "upper",
      { name = "Glow", scale = { 4.4, 3.4 }, Image { sprite = "door/glow", alpha = 0, raycastTarget = false } },
      { name = "Logo", position = { 0, 24 }, picture "logo" },
      { name = "Glint", position = { -176, 72 }, scale = 0, picture "glint" },
    },
  }
end

-- "LoadingHolder", over every other canvas. It opens `wait` seconds into its scene, and its first child shuts it again
-- with the clip "LoadingArrivalNewDoor".
function door.holder(options)
  local shut = arrival()
  return {
    name = "LoadingHolder", layer = "UI",
    RectTransform {}, Canvas { sortingLayer = "UI", sortingOrder = 100 }, CanvasScaler {}, GraphicRaycaster {},
    {
      name = "AnimationHolder", LogoGlow {},
      Animator {
        default = "LoadingDepart", realTime = true,
        states = { LoadingDepart = departure(options and options.wait or 0.2) },
      },
      ClipPlayer {
        default = "LoadingArrivalNewDoor", realTime = true,
        clips = { LoadingArrivalNewDoor = shut, LoadingArrival2New = shut },
      },
      { name = "Blocker", active = false, RectTransform { anchorMin = 0, anchorMax = 1 }, Image { alpha = 0 }, Modal {} },
      halves "LOADING",
    },
  }
end

-- The door alone, for a canvas of the caller's: silent, with a blank plate, and shut by itself `at` seconds.
function door.shutting(at)
  return { name = "Shutting", ClipPlayer { autoplay = true, clips = { Shut = { slam(at - 0.68) } } }, halves() }
end

return door
