-- What is always on the screen in flight: bars, score, stars, the pause button and the running power-ups.
local ui = require "ui"

local status = {}

local function picture(name, sprite, at)
  return ui.image { name = name, sprite = "hud/" .. sprite, at = at }
end

local function fill(name, sprite, at)
  return { name = name, position = at, Image { sprite = "hud/" .. sprite, type = "Filled", raycastTarget = false } }
end

local function portrait()
  local avatars = {}
  for skin = 0, 6 do avatars[skin + 1] = "ui/avatar-" .. skin end
  return ui.image { name = "Avatar", sprite = avatars[1], at = { 66, -69 }, size = { 113, 116 }, AvatarFrame { avatars = avatars } }
end

-- It slides in from the left edge, and blinks through its power-up's last two seconds.
local function indicator(name, sprite, y)
  local blink = { "Badge", "Image.alpha" }
  for step = 0, 12 do table.insert(blink, { step / 7, step % 2 == 0 and 1 or 0.3 }) end
  return {
    name = name, position = { 0, y },
    Animator {
      default = "Default",
      states = {
        Default = { { "Badge", "active", { 0, false } } },
        IndicatorArrival = {
          { "Badge", "active", { 0, true } }, { "Badge", "Image.alpha", { 0, 1 } },
          { "Badge", "position.x", { 0, -50 }, { 0.35, 38, "OutBack" } },
        },
        IndicatorDeparting = { blink, { "Badge", "position.x", { 1.7, 38 }, { 2, -50, "InBack" } } },
      },
    },
    picture("Badge", sprite),
  }
end

-- The screen's edges throb red while the hero is nearly dead.
function status.dangerZone()
  return ui.rect {
    name = "DangerZone", anchor = "fill",
    Animator {
      default = "Default",
      states = {
        Default = { { "Glow", "active", { 0, false } } },
        DangerZoneBlink = {
          wrap = "PingPong", { "Glow", "active", { 0, true } }, { "Glow", "Image.alpha", { 0, 0.3 }, { 0.45, 1, "InOutSine" } },
        },
      },
      transitions = { { to = "Default", trigger = "StopBlink" } },
    },
    ui.image { name = "Glow", sprite = "hud/danger", anchor = "fill" },
  }
end

function status.stars()
  return {
    picture("StarCounter", "star-counter", { -164, -92 }),
    ui.text { name = "StarsText", text = "0", style = "number", fontSize = 26, align = "right", at = { -146, -92 }, size = { 78, 34 } },
  }
end

-- `belowScore` goes in the upper right corner, under the score.
function status.all(belowScore)
  return {
    ui.image { name = "Shade", sprite = "hud/top-fade", anchor = "topEdge", pivot = { 0.5, 1 }, size = { 0, 170 } },
    ui.rect {
      name = "Right", anchor = "topRight",
      ui.pictureButton { name = "PauseButton", sprite = "hud/pause", at = { -50, -62 }, size = { 88, 92 }, onClick = { "#Canvas", "ShowPauseScreen" } },
      belowScore or false,
      ui.text { name = "ScoreText", text = "0", fontSize = 44, align = "right", at = { -210, -47 }, size = { 220, 56 } },
    },
    ui.rect {
      name = "Left", anchor = "topLeft",
      indicator("IndicatorShield", "indicator-shield", -240),
      indicator("IndicatorMagnet", "indicator-magnet", -308),
      indicator("IndicatorDoubleStars", "indicator-double-stars", -376),
      picture("HealthFrame", "health-frame", { 229, -47 }),
      fill("QuilloHealthBar", "health-fill", { 231, -47 }),
      picture("Heart", "heart", { 366, -47 }),
      {
        name = "QuilloArmor", position = { 207, -90 },
        picture("Frame", "armor-frame"),
        fill("QuilloArmorBar", "armor-fill", { 2, 0 }),
        picture("Emblem", "armor", { 117, -1 }),
        ui.text { name = "ArmorBarText", fontSize = 21, at = { 5, 0 } },
      },
      ui.text { name = "HealthBarText", fontSize = 24, at = { 232, -47 } },
      portrait(),
    },
  }
end

return status
