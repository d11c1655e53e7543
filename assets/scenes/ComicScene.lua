-- The story between the tutorial and the first run: five panels that arrive one by one.
local managers = require "managers"
local sound = require "sound"
local ui = require "ui"

local function words(text, size)
  return ui.rect {
    name = "Text", anchor = "fill", size = { -24, -12 }, at = { 0, 1 },
    Text { text = text, fontSize = size, minFontSize = 20, wrap = true, color = ui.colors.ink, outlineWidth = 0 },
  }
end

local function caption(text, at, size)
  return ui.image { name = "Words", sprite = "comic/caption", type = "Sliced", at = at, size = size, words(text, 24) }
end

local function balloon(text, at, size)
  return ui.image {
    name = "Words", sprite = "comic/balloon", type = "Sliced", at = at, size = size, words(text, 24),
    ui.image { name = "Tail", sprite = "comic/balloon-tail", at = { 40, 3 - size[2] / 2 } },
  }
end

-- Each comes in `from` an offset at `time` to its `sound`, and its words follow.
local PANELS = {
  { picture = "blast", at = { 0, 470 }, from = { -900, 0 }, time = 0.8, sound = "PlaySwoosh1",
    caption("Zezuze's secret weapon split the sky...", { 50, 128 }, { 550, 52 }) },
  { picture = "fall", at = { -173, 151 }, from = { -700, 0 }, time = 4.4, sound = "PlaySwoosh2",
    caption("Down, but not out!", { 0, 142 }, { 280, 52 }) },
  { picture = "call", at = { 173, 151 }, from = { 700, 0 }, time = 8.6, sound = "PlayClickToAnswer",
    balloon("Come home, Galdrim. We have work to do.", { 0, 112 }, { 312, 92 }) },
  { picture = "repair", at = { 0, -168 }, from = { 900, 0 }, time = 12.6, sound = "PlaySwoosh3",
    caption("All night they mended the plane, star by star.", { -16, 128 }, { 620, 52 }) },
  { picture = "take-off", at = { 0, -472 }, from = { 0, -600 }, time = 16.6, sound = "PlaySwoosh4",
    caption("At dawn, he flew to take back the sky!", { -60, 128 }, { 530, 52 }) },
}
local RADIO_TIME, END_TIME = 7.4, 22.5

local function page()
  local story = { events = {
    { 0, "Play", "FadeIn", target = "../Main Camera/BlackBackground" },
    { 0.05, "StartComicMusic" }, { RADIO_TIME, "PlayBeepSound" }, { END_TIME, "EndComic" },
  } }
  local blanks, pictures = {}, {}
  for index, panel in ipairs(PANELS) do
    local name, time, at = "Panel" .. index, panel.time, panel.at
    blanks[index] = ui.image { name = "Blank" .. index, sprite = "comic/" .. panel.picture, at = at, color = "#00000018" }
    pictures[index] = ui.image { name = name, sprite = "comic/" .. panel.picture, active = false, panel[1] }
    table.insert(story.events, { time, panel.sound })
    for _, track in ipairs {
      { "Blank" .. index, "active", { 0, true }, { time + 0.7, false } },
      { name, "active", { 0, false }, { time, true } },
      { name, "position", { time, { at[1] + panel.from[1], at[2] + panel.from[2] } }, { time + 0.5, at, "OutCubic" } },
      { name, "rotation", { time, index % 2 == 0 and 14 or -14 }, { time + 0.7, 0, "OutBack" } },
      { name .. "/Words", "scale", { time + 0.6, 0 }, { time + 0.9, 1, "OutBack" } },
    } do table.insert(story, track) end
  end
  return ui.canvas {
    name = "Page", renderMode = "Camera", camera = "#Main Camera",
    LogoGlow {}, ClipPlayer { autoplay = true, clips = { Story = story } },
    ui.image { name = "Paper", sprite = "comic/page", type = "Tiled", anchor = "fill" },
    blanks, pictures,
  }
end

return {
  name = "Comic",
  sound.comicPlayer(),
  managers.reminders(),
  {
    name = "Main Camera", tag = "MainCamera",
    Camera { backgroundColor = "#ffeec8" }, ComicScene {}, TapCollider { size = 100 },
    {
      name = "SkipText", active = false, position = { 0, -20.2, 5 }, scale = 45 / 1280,
      TapCollider { size = { 260, 120 } }, Canvas { renderMode = "World", sortingLayer = "UI", sortingOrder = 1 },
      ui.button { name = "Label", text = "SKIP", icon = "ui/skip", size = { 220, 92 } },
    },
    {
      name = "BlackBackground", position = { 0, 0, 4 }, scale = 100,
      SpriteRenderer { sprite = "ui/white", color = "#000000", sortingLayer = "UI", sortingOrder = 2, drawMode = "Sliced", size = 1 },
      ClipPlayer { default = "FadeOut", clips = {
        FadeIn = { { ".", "SpriteRenderer.color.a", { 0, 1 }, { 0.5, 0 } }, { ".", "SpriteRenderer.enabled", { 0, true }, { 0.5, false } } },
        FadeOut = { { ".", "SpriteRenderer.color.a", { 0, 0 }, { 0.9, 1 } }, { ".", "SpriteRenderer.enabled", { 0, true } } },
      } },
    },
  },
  page(),
}
