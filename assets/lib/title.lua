-- The sunny landscape behind the splash and the flow's screens, for screens of any shape.
local ui = require "ui"

local title = {}

local function cloud(name, x, y, scale, drift)
  return ui.image {
    name = name, sprite = "title/cloud", scale = scale, color = "#ffffffcc",
    ui.loop { wrap = "PingPong", { ".", "position", { 0, { x, y } }, { 9, { x + drift, y }, "InOutSine" } } },
  }
end

function title.scenery()
  return {
    name = "Scenery",
    ui.rect {
      name = "Sky", anchor = "column",
      RawImage { sprite = "title/backdrop" }, ClipFullscreenBackground { _sizeW = 960, _clipH = false },
    },
    ui.image { name = "Rays", sprite = "title/rays", ui.loop(ui.clips.spin(".", 90)) },
    cloud("HighCloud", -330, 500, 0.6, 70),
    cloud("RightCloud", 350, 120, 0.6, -80),
    cloud("LeftCloud", -320, 60, 0.5, 50),
    ui.image { name = "Hills", sprite = "title/hills", type = "Sliced", anchor = "bottom", pivot = { 0.5, 0 }, size = { 960, 560 } },
  }
end

-- The logo, with a shine that crosses it every few seconds. The effect is off in between, since it is slow to draw.
function title.logo(o)
  return ui.image(ui.with(o or {}, {
    sprite = "title/logo",
    ShinyFadeInEffect { enabled = false, rotation = 70, width = 0.2, brightness = 0.6 },
    ui.loop {
      wrap = "Loop", length = 4,
      { ".", "ShinyFadeInEffect.enabled", { 0, false }, { 0.9, true }, { 1.8, false } },
      { ".", "ShinyFadeInEffect.location", { 0.9, 0 }, { 1.8, 1 } },
    },
  }))
end

-- A green bar, "ProgressBar", in the place and the shape of the loading door's plate.
function title.progressBar(label)
  return {
    name = "Plate", RectTransform { anchoredPosition = { 0, -424 }, sizeDelta = { 400, 106 } },
    Image { sprite = "title/plate", type = "Sliced", pixelScale = 1.5 },
    {
      name = "ProgressBar", RectTransform { anchoredPosition = { 0, 5 }, sizeDelta = { 344, 60 } },
      Image { sprite = "title/fill-green", type = "Filled", fillAmount = 0, pixelScale = 2 },
    },
    { name = "ProgressText", position = { 0, 5 }, Text { text = label, fontSize = 40, letterSpacing = 0.08 } },
  }
end

return title
