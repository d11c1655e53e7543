local home = require "menu.home"
local map = require "menu.map"
local stats = require "menu.stats"
local ui = require "ui"

local up, down = map.curtainAt.up, map.curtainAt.down
local COVER = 0.55 -- seconds for the clouds to come down

local function move(path, ...)
  return { path, "RectTransform.anchoredPosition", ... }
end

-- The three parts of the home view fly in, from `start` on.
local function arrival(start)
  local function part(name, from, delay)
    return move("Home/" .. name, { start + delay, from }, { start + delay + 0.6, { 0, 0 }, "OutCubic" })
  end
  return part("Top", { 0, 500 }, 0), part("Bottom", { 0, -420 }, 0), part("Middle", { -850, -90 }, 0.1)
end

local states = {
  Waiting = { arrival(0) },
  Home = { arrival(0) },
  HomeToMap = {
    move("Home/Middle", { 0, { 0, 0 } }, { COVER, { 850, 160 }, "InBack" }),
    move("Curtain/Clouds", { 0, up }, { COVER, down, "InQuad" }),
    { "Curtain", "active", { 0, true }, { COVER, false } },
    { "Home", "active", { 0, true }, { COVER, false } },
    events = { { COVER, "OnMainMenuDissapeared" } },
  },
  MapToHome = {
    move("Curtain/Clouds", { 0, up }, { COVER, down, "InQuad" }, { 2 * COVER, up, "OutQuad" }),
    { "Curtain", "active", { 0, true }, { 2 * COVER, false } },
    { "Home", "active", { 0, false }, { COVER, true } },
    events = { { COVER, "OnMapToHome" } },
    arrival(COVER),
  },
}

return ui.canvas {
  name = "MainMenuView",
  MainMenuView { _mainMenuManager = "." },
  MainMenuManager { animator = ".", currentName = "#PilotName", _playButton = "Map", _mapUI = "Map", upgradeIndicator = "#Upgrades" },
  Animator {
    default = "Waiting", realTime = true, states = states,
    transitions = {
      { from = "Waiting", to = "Home", flag = "Enter" },
      { to = "HomeToMap", trigger = "HomeToMap" },
      { to = "MapToHome", trigger = "MapToHome" },
    },
  },
  home.view(),
  map.view(),
  map.curtain(),
  stats.panel(),
  ui.blocker { name = "EntryBlocker", active = false, Modal {} },
  { name = "DailyRewards", DailyRewardsManager { indicator = "#DailyBadge", onClaimed = { "#Carousel", "UpdateBtns" } } },
}
