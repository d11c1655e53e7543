-- The map: a winding road through seven lands, 36 checkpoints to a page. PlayButton copies the page as often as the
-- highest stage needs, so the measures here are the ones that it places the copies by.
local stats = require "menu.stats"
local ui = require "ui"

local map = {}

local PAGE_HEIGHT, FIRST_PAGE_Y, SCROLL_HEIGHT = 6090, -2352, 6624.93
local CHECKPOINTS = 36
local LAND_HEIGHT = 870
local AIRFIELD_HEIGHT = 240
local ROAD_START = AIRFIELD_HEIGHT - FIRST_PAGE_Y -- within a page
local CLOUD_COLOR = "#e4f0fc"

-- Each has its ground, two landmarks for the bays of the road, and what grows around them.
local lands = {
  { "meadows", landmarks = { "windmill", "autumn-tree" }, growth = { "tree", "tree", false, "autumn-tree", "tree", false, "rock" } },
  { "forest", landmarks = { "goblin-hut", "watchtower" }, growth = { "fir", "dark-tree", "fir", "toadstool", "dark-tree" } },
  { "sea", landmarks = { "galleon", "islet" }, growth = { "islet", false, false, false, "rock", false, false } },
  { "desert", landmarks = { "mesa", "goblin-hut" }, growth = { "cactus", false, "red-rock", "palm", false, "cactus", "red-rock" } },
  { "marsh", landmarks = { "reeds", "snag" }, growth = { "snag", "reeds", "dark-tree", "toadstool", "reeds", "autumn-tree", "snag" } },
  { "snow", landmarks = { "mountain", "mountain" }, growth = { "snow-fir", "snow-fir", "crystals", "fir", "snow-fir", "rock", false } },
  { "ash", landmarks = { "black-rock", "volcano" }, growth = { "black-rock", false, "snag", false, "black-rock" } },
}

-- Places within a land that the road leaves free, from the back to the front. A landmark's has its number.
local plots = {
  { -420, 790 }, { -320, 770 }, { 130, 770 }, { 320, 790 }, { 430, 760 }, { 20, 690 }, { -400, 660 }, { 330, 660 },
  { -320, 590 }, { 440, 570 }, { 170, 520, landmark = 2 }, { -430, 510 }, { 310, 470 }, { -300, 430 }, { 410, 400 },
  { -190, 390 }, { -410, 350 }, { 300, 320 }, { -330, 240 }, { 430, 240 }, { -50, 210 }, { -170, 150, landmark = 1 },
  { 330, 160 }, { -430, 140 }, { -310, 128 }, { 410, 128 },
}

local function onFirstPage(o)
  return ui.rect(ui.with(o, { anchor = "bottom", at = { 0, FIRST_PAGE_Y } }))
end

local function roadX(y)
  return 200 * math.sin(2 * math.pi * y / LAND_HEIGHT)
end

local function picture(sprite, x, y, o)
  return ui.image(ui.with(o or {}, { name = sprite, sprite = "map/" .. sprite, at = { x, y } }))
end

local function landmark(sprite, x, y)
  return picture(sprite, x, y, {
    scale = 1.15,
    sprite == "windmill" and picture("sails", 0, 104, { ui.loop(ui.clips.spin(".", 7)) }),
    sprite == "galleon" and ui.loop { wrap = "PingPong", { ".", "rotation", { 0, -3 }, { 1.6, 3, "InOutSine" } } },
  })
end

local function props(land, bottom)
  local group = { name = "Props", position = { 0, bottom } }
  for index, plot in ipairs(plots) do
    local x, y = plot[1], plot[2]
    if plot.landmark then
      table.insert(group, landmark(land.landmarks[plot.landmark], x, y))
    else
      local sprite = land.growth[index % #land.growth + 1]
      table.insert(group, sprite and picture(sprite, x, y, { scale = 0.9 + index % 3 * 0.12 }))
    end
  end
  return group
end

local function driftingCloud(x, y)
  return picture("cloud", x, y, {
    scale = 0.8, color = "#ffffffd0",
    ui.loop { wrap = "PingPong", { ".", "position", { 0, { x, y } }, { 7, { x * 1.25, y }, "InOutSine" } } },
  })
end

-- A bank of cloud whose ragged lower edge is at its pivot, with `height` of plain cloud above the bank.
local function cloudBank(o)
  return ui.image(ui.with(o, {
    sprite = "map/cloud-bank", pivot = { 0.5, 0 }, size = { 964, 300 },
    ui.image {
      name = "Plain", sprite = "ui/white", type = "Sliced", color = CLOUD_COLOR, blocks = true,
      anchor = "topEdge", pivot = { 0.5, 0 }, at = { 0, -4 }, size = { 0, o.height },
    },
  }))
end

-- Seven grounds, seven groups of props, three clouds, and as the eighteenth child the road's end, which the next
-- page covers.
local function waypoints()
  local strip = { name = "Waypoints" }
  for index, land in ipairs(lands) do table.insert(strip, picture(land[1], 0, ROAD_START + (index - 1) * LAND_HEIGHT)) end
  for index, land in ipairs(lands) do table.insert(strip, props(land, ROAD_START + (index - 1) * LAND_HEIGHT)) end
  for index = 1, 3 do table.insert(strip, driftingCloud(index % 2 == 0 and 330 or -330, ROAD_START + index * 2 * LAND_HEIGHT - 10)) end

  local beyond = {}
  for index = 1, 8 do beyond[index] = picture("cloud", index % 2 == 0 and 190 or -170, 200 + index * 190) end
  table.insert(strip, {
    name = "RoadEnd", position = { 0, ROAD_START + PAGE_HEIGHT },
    picture("meadows", 0, 0), cloudBank { name = "Bank", at = { 0, 40 }, height = 16000 }, beyond,
  })
  return onFirstPage(strip)
end

local function checkpoint(number)
  local y = (number - 0.5) * PAGE_HEIGHT / CHECKPOINTS
  local function face(name, sprite, o)
    return picture(sprite, 0, 0, ui.with(o or {}, { name = name, active = false, blocks = true, Button { pressedColor = "#b4b4c8" } }))
  end
  return {
    name = "Checkpoint" .. number, position = { roadX(y), ROAD_START + y },
    Checkpoint { buttonLock = "Lock", buttonAvailable = "Available", buttonCurrent = "Current", text = "Number" },
    picture("stage-locked", 0, 0, { name = "Lock" }),
    face("Available", "stage-cleared"),
    face("Current", "stage-current", {
      ui.loop {
        wrap = "PingPong",
        { "Pilot", "position", { 0, { 0, 96 } }, { 0.5, { 0, 110 }, "InOutSine" } },
        { "Halo", "Image.alpha", { 0, 0 }, { 0.5, 0.45, "InOutSine" } },
      },
      ui.image { name = "Halo", sprite = "ui/glow", size = { 220, 190 }, additive = true },
      stats.avatar { name = "Pilot", size = 104, blocks = true },
    }),
    ui.text { name = "Number", fontSize = 42, at = { 0, 5 }, size = { 70, 56 } },
  }
end

local function pattern()
  local lower, upper = { name = "Lower" }, { name = "Upper" }
  for number = 1, CHECKPOINTS do table.insert(number <= CHECKPOINTS / 2 and lower or upper, checkpoint(number)) end
  return onFirstPage { name = "Pattern", lower, upper }
end

-- The knob at the right edge, for long journeys up the road.
local function scroller()
  return ui.image {
    name = "Scroller", sprite = "ui/rounded", type = "Sliced", pixelScale = 0.27, color = "#120f3080", blocks = true,
    anchor = "rightEdge", at = { -28, -70 }, size = { 12, -400 },
    Slider { vertical = true, handle = "Knob" }, ScrollbarSlider { _scrollbar = "Scrollbar", _slider = "." },
    ui.image { name = "Knob", sprite = "ui/knob", size = { 54, 58 }, blocks = true },
    ui.rect { name = "Scrollbar", Scrollbar { vertical = true, handle = "Handle" }, ui.rect { name = "Handle" } },
  }
end

-- The clouds that come down over one view and lift from the next. `map.curtainAt` gives their places.
function map.curtain()
  return ui.blocker { name = "Curtain", active = false, cloudBank { name = "Clouds", anchor = "bottom", height = 1700 } }
end

map.curtainAt = { up = { 0, 1600 }, down = { 0, -170 } }

local function curtainTrack(...)
  return { "Curtain/Clouds", "RectTransform.anchoredPosition", ... }
end

function map.view()
  local up, down = map.curtainAt.up, map.curtainAt.down
  return ui.rect {
    name = "Map", anchor = "fill", active = false,
    MapUI { animator = ".", scrollRect = "Road" }, MapListener { map = "." },
    PlayButton {
      contentRoot = "Road/Content", scrollRect = "Road", waypoints = "#Waypoints", checkpointsPatterns = { "#Pattern" },
      coinAnim = "#Coins", entryBlocker = "#EntryBlocker",
    },
    Animator {
      default = "Covered", realTime = true,
      states = {
        Covered = { { "Curtain", "active", { 0, true } }, curtainTrack { 0, down } },
        Intro = {
          curtainTrack({ 0, down }, { 0.7, up, "InOutSine" }),
          { "Road", "scale", { 0, 1.35 }, { 0.9, 1, "OutCubic" } },
          events = { { 0.9, "OnAnimCmpleted" } },
        },
        Map = { { "Curtain", "active", { 0, false } }, { "Road", "scale", { 0, 1 } } },
      },
      transitions = {
        { from = "Covered", to = "Intro", trigger = "Enter" }, { from = "Intro", to = "Map" }, { to = "Covered", trigger = "Exit" },
      },
    },
    ui.scrollView {
      name = "Road", anchor = "fill", pivot = { 0.5, 0 }, size = { 0, 10 - stats.height }, verticalScrollbar = "#Scroller/Scrollbar",
      content = {
        anchor = "bottom", pivot = { 0.5, 0 }, size = { 960, SCROLL_HEIGHT },
        waypoints(),
        picture("airfield", 0, 0, { picture("hangar", 215, 120), picture("tree", -330, 250), picture("tree", -420, 130), picture("flowers", 60, 50) }),
        pattern(),
      },
    },
    scroller(),
    ui.iconButton {
      name = "Back", icon = "ui/back", anchor = "bottomLeft", at = { 72, 68 }, size = { 112, 108 },
      onClick = { "#MainMenuView", "OnBackButtonClick" },
    },
    map.curtain(),
  }
end

return map
