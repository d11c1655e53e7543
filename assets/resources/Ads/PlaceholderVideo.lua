-- The reel that stands in for a rewarded video: the skins fly past under a slogan. Watching it out earns the reward.
local home = require "menu.home"
local title = require "title"
local ui = require "ui"

local SECONDS = 5

local reel = {
  { "Progress/Fill", "Image.fillAmount", { 0, 0 }, { SECONDS, 1 } },
  { "Slogan", "Text.text", { 0, "SEVEN PLANES" }, { 1.7, "ONE BRAVE HEDGEHOG" }, { 3.4, "NO GOBLIN IS SAFE!" } },
  events = { { SECONDS, "Finish", true } },
}
local planes = {}
for index, skin in ipairs { 1, 4, 6 } do
  local name, start = "Plane" .. index, (index - 1) * 1.65
  planes[index] = home.plane(skin, { name = name })
  table.insert(reel, {
    name, "position",
    { start, { -800, -200 } }, { start + 0.6, { -30, -50 }, "OutCubic" }, { start + 1.3, { 30, -40 } }, { start + 1.7, { 800, 120 }, "InCubic" },
  })
end

return ui.canvas {
  name = "PlaceholderVideo", sortingOrder = 90,
  PlaceholderVideo {}, Modal {},
  ClipPlayer { autoplay = true, realTime = true, clips = { Reel = reel } },
  ui.blocker(), title.scenery(),
  ui.image { name = "Logo", sprite = "title/logo", at = { 0, 370 }, scale = 0.8 },
  planes,
  ui.text { name = "Slogan", style = "title", fontSize = 54, color = ui.colors.gold, at = { 0, -330 } },
  ui.bar { name = "Progress", color = "gold", anchor = "bottom", at = { 0, 130 }, size = { 560, 46 } },
  ui.text { text = "Watch to the end for your reward", fontSize = 24, anchor = "bottom", at = { 0, 76 } },
  ui.iconButton {
    name = "CloseVideo", color = "red", icon = "ui/close", anchor = "topRight", at = { -60, -62 },
    onClick = { "#PlaceholderVideo", "Finish", false },
  },
}
