-- The sunny landscape behind the splash and the flow's screens, for screens of any shape.
local title = {}

local function cloud(name, x, y, scale, drift)
  return {
    name = name, scale = scale, Image { sprite = "menu/cloud", alpha = 0.8 },
    ClipPlayer { autoplay = true, clips = { Drift = {
      wrap = "PingPong", { ".", "position", { 0, { x, y } }, { 9, { x + drift, y }, "InOutSine" } },
    } } },
  }
end

function title.scenery()
  return {
    name = "Scenery",
    { name = "Sky", RectTransform { anchorMin = 0, anchorMax = 1 }, Image { sprite = "menu/backdrop" } },
    {
      name = "Rays", Image { sprite = "menu/rays" },
      ClipPlayer { autoplay = true, clips = { Turn = { wrap = "Loop", { ".", "rotation", { 0, 0 }, { 90, -360 } } } } },
    },
    cloud("HighCloud", -330, 500, 0.6, 70),
    cloud("RightCloud", 350, 120, 0.6, -80),
    cloud("LeftCloud", -320, 60, 0.5, 50),
    {
      name = "Hills", Image { sprite = "menu/hills" },
      RectTransform { anchorMin = { 0.5, 0 }, anchorMax = { 0.5, 0 }, pivot = { 0.5, 0 }, sizeDelta = { 960, 560 } },
    },
  }
end

-- A gold bar, "ProgressBar", in the place and the shape of the loading door's plate.
function title.progressBar(label)
  return {
    name = "Plate", RectTransform { anchoredPosition = { 0, -424 }, sizeDelta = { 400, 106 } },
    Image { sprite = "ui/plate", type = "Sliced", pixelScale = 1.5 },
    {
      name = "ProgressBar", RectTransform { anchoredPosition = { 0, 5 }, sizeDelta = { 344, 60 } },
      Image { sprite = "ui/fill-green", type = "Filled", fillAmount = 0, pixelScale = 2 },
    },
    { name = "ProgressText", position = { 0, 5 }, Text { text = label, fontSize = 40, letterSpacing = 0.08 } },
  }
end

return title
