-- The home view: the logo, the carousel of skins, the play button and the row of tiles.
local title = require "title"
local ui = require "ui"

local home = {}

home.skins = { "RED BRAMBLE", "SKY THISTLE", "MOSS BURR", "SUN SPUR", "NIGHT BRIAR", "FROST NEEDLE", "GOLD CROWN" }
local OFF_SCREEN = 800

-- The plane of a skin, from 0, bobbing with its propeller turning.
function home.plane(skin, o)
  return ui.rect(ui.with(o or {}, {
    name = "Plane",
    ui.loop {
      wrap = "Loop",
      { "Body", "position", { 0, { 0, -7 } }, { 1.5, { 0, 7 }, "InOutSine" }, { 3, { 0, -7 }, "InOutSine" } },
      { "Body", "rotation", { 0, 0 }, { 0.75, 1.5, "OutSine" }, { 2.25, -1.5, "InOutSine" }, { 3, 0, "InSine" } },
      { "Body/Hub/Disc/Propeller", "rotation", { 0, 0 }, { 3, -360 * 9 } },
    },
    ui.image {
      name = "Body", sprite = "skins/plane-" .. skin,
      {
        name = "Hub", position = { 160, 9 }, rotation = 8,
        { name = "Disc", scale = { 0.46, 1 }, ui.image { name = "Propeller", sprite = "skins/show-propeller" } },
        ui.image { name = "Spinner", sprite = "skins/spinner" },
      },
    },
  }))
end

local function wind(x, y, seconds)
  return ui.image {
    name = "Wind", sprite = "menu/wind",
    ui.loop {
      wrap = "Loop",
      { ".", "position", { 0, { x + 70, y + 8 } }, { seconds, { x - 70, y - 8 } } },
      { ".", "Image.alpha", { 0, 0 }, { seconds / 2, 1 }, { seconds, 0 } },
    },
  }
end

local function twinkle(x, y, scale, seconds)
  return ui.image {
    name = "Twinkle", sprite = "ui/twinkle", at = { x, y },
    ui.loop { wrap = "PingPong", { ".", "scale", { 0, scale * 0.2 }, { seconds, scale, "InOutSine" } } },
  }
end

local function skinButtons()
  local function action(o)
    return ui.button(ui.with(o, { size = { 250, 76 }, fontSize = 28, onClick = { "#Carousel", o.operation } }))
  end
  local diamond = ui.icon { sprite = "ui/diamond", size = 44, at = { -52, 0 } }
  return ui.rect {
    name = "Actions", at = { 0, -262 },
    action { name = "BuySkin", color = "gold", operation = "Buy", content = diamond },
    action { name = "BuySkinDisabled", color = "grey", operation = "OnBuyDisabledClick", content = diamond },
    action { name = "SelectSkin", text = "SELECT", operation = "Select" },
    ui.text { name = "SkinPrice", fontSize = 34, at = { 24, 6 } },
    ui.well {
      name = "SkinSelected", at = { 0, 6 }, size = { 220, 52 },
      ui.icon { sprite = "ui/tick", size = 42, at = { -76, 2 } },
      ui.text { text = "SELECTED", fontSize = 24, color = ui.colors.green, at = { 18, 1 } },
    },
  }
end

local function carousel()
  local ships, references = {}, {}
  for index, name in ipairs(home.skins) do
    references[index] = "Skin" .. index - 1
    ships[index] = {
      name = references[index], position = { OFF_SCREEN, 0 }, CanvasGroup {},
      home.plane(index - 1, { at = { 4, 8 }, scale = 0.92 }),
      ui.plate { at = { 0, -192 }, size = { 310, 72 }, ui.text { text = name, fontSize = 27, at = { 0, 4 } } },
    }
  end
  local function arrow(name, side, x)
    return ui.pictureButton { name = name, sprite = "ui/arrow-" .. side, size = { 68, 100 }, at = { x, 0 }, onClick = { "#Carousel", name } }
  end
  return ui.rect {
    name = "Carousel",
    ShipSelector {
      ships = references, outPos = "Out", inPos = "In", centerPos = "Center", prevBtn = "Previous", nextBtn = "Next",
      buyBtn = "#BuySkin", buyBtnDisabled = "#BuySkinDisabled", selectBtn = "#SelectSkin", selectedBtn = "#SkinSelected",
      priceText = "#SkinPrice", diamondAnim = "#Diamonds",
    },
    { name = "Out", position = { -OFF_SCREEN, 0 } }, { name = "In", position = { OFF_SCREEN, 0 } }, { name = "Center" },
    wind(-240, 130, 0.9), wind(-250, -100, 1.1), wind(-180, 170, 1.3),
    ships,
    twinkle(236, 176, 0.8, 0.9), twinkle(268, 146, 0.45, 0.7), twinkle(-190, 200, 0.55, 1.1),
    arrow("Previous", "left", -314), arrow("Next", "right", 314),
    skinButtons(),
  }
end

local function playButton()
  return ui.rect {
    name = "PlayHolder", anchor = { 0.5, 0.17 }, at = { 0, 20 }, ui.loop(ui.clips.pulse("Glow", 1.15, 0.9)),
    ui.image { name = "Glow", sprite = "ui/glow", size = { 580, 230 } },
    ui.button {
      name = "Play", sprite = "ui/button-play", size = { 412, 150 }, onClick = { "#MainMenuView", "OnPlayButtonClicked" },
      content = {
        ui.text { text = "PLAY", fontSize = 96, outlineColor = "#14501e", at = { 0, 3 } },
        twinkle(180, 48, 1, 0.8),
      },
    },
  }
end

local function tutorialButton()
  return ui.button {
    name = "ReplayTutorial", color = "violet", anchor = { 0.5, 0.17 }, at = { -284, 14 }, size = { 116, 116 },
    onClick = { "#MainMenuView", "ReplayTutorial" },
    content = {
      ui.icon { sprite = "ui/book", size = 64, at = { 0, 12 } },
      ui.text { text = "TUTORIAL", fontSize = 18, at = { 0, -29 }, size = { 100, 26 } },
    },
  }
end

local function tiles()
  local function badge(name) return ui.badge { name = name, active = false, anchor = "topRight", at = { -22, -8 } } end
  return ui.rect {
    name = "Tiles", anchor = "bottom", at = { 0, 80 }, size = { 720, 146 }, LinearLayoutGroup { spacing = 14 },
    ui.tile {
      name = "Upgrades", text = "UPGRADES", icon = "ui/upgrade", onClick = { "#MainMenuView", "OpenUpgrade" },
      AvailableUpdateIndicator { indicatorRoot = "UpgradesBadge", text = "UpgradesBadge/Text" }, badge "UpgradesBadge",
    },
    ui.tile { name = "Daily", text = "DAILY", icon = "ui/gift", onClick = { "#DailyRewards", "OpenDailyRewardPanel" }, badge "DailyBadge" },
    ui.tile {
      name = "ButtonShop", text = "HANGAR", icon = "ui/hangar", onClick = { ".", "Open" },
      HangarButton { badge = "AnimationHolder/Badge", count = "#AvailablePurchases" },
      ui.rect {
        name = "AnimationHolder", anchor = "topRight", at = { -22, -8 },
        ClipPlayer { realTime = true, clips = { Wave = { { ".", "rotation", { 0, 40 }, { 1.2, 0, "OutElastic" } } } } },
        ui.badge { active = false, textName = "AvailablePurchases" },
      },
    },
    ui.tile { name = "Settings", text = "SETTINGS", icon = "ui/settings", onClick = { "#MainMenuView", "ShowSettingsUI" } },
  }
end

-- "Top", "Middle" and "Bottom" are what the switcher's clips move.
function home.view()
  return ui.rect {
    name = "Home", anchor = "fill",
    title.scenery(),
    ui.rect {
      name = "Top", anchor = "fill",
      ui.rect {
        name = "Logo", anchor = { 0.5, 0.8 }, at = { 0, -2 }, scale = 0.84, ui.loop(ui.clips.pulse("Image", 1.025, 1.6)),
        title.logo(),
      },
    },
    ui.rect { name = "Middle", anchor = "fill", carousel() },
    ui.rect {
      name = "Bottom", anchor = "fill",
      ui.image { name = "Footer", sprite = "menu/footer", anchor = "bottom", pivot = { 0.5, 0 }, at = { 0, -2 }, size = { 964, 120 } },
      playButton(), tutorialButton(), tiles(),
    },
  }
end

return home
