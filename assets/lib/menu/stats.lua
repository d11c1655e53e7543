-- The player's panel along the top of the main menu, and the energy bar that the refill popup shows too.
local ui = require "ui"

local stats = {}

stats.height = 130

-- The time to the next refill shows beside the figures while energy is missing. `figuresAt` moves both.
function stats.energyBar(o)
  local fitted = ContentSizeFitter { horizontal = true, vertical = true }
  return ui.bar(ui.with(o, {
    name = "Energy", color = "blue",
    EnergyText { text = "Figures/Amount", progress = "Fill", _countDownText = "Figures/Countdown" },
    ui.icon { sprite = "ui/energy", size = o.size[2] * 1.4, anchor = "left", at = { 6, 0 } },
    ui.rect {
      name = "Figures", anchor = "fill", at = o.figuresAt, LinearLayoutGroup { spacing = 12 },
      ui.text { name = "Amount", fontSize = o.size[2] * 0.52, fitted },
      ui.text { name = "Countdown", active = false, fontSize = o.size[2] * 0.43, color = ui.colors.gold, fitted },
    },
  }))
end

-- Galdrim's medallion, dressed for the chosen skin.
function stats.avatar(o)
  local avatars = {}
  for skin = 0, 6 do table.insert(avatars, "ui/avatar-" .. skin) end
  return ui.icon(ui.with(o, { name = "Avatar", sprite = avatars[1], AvatarFrame { avatars = avatars } }))
end

local function pilot()
  return ui.blocker {
    name = "Pilot", anchor = "left", pivot = { 0, 0.5 }, size = { 318, stats.height },
    Button { onClick = { "#MainMenuView", "ShowPlayerInputUI" }, targetGraphic = "Avatar", pressedColor = "#b4b4c8" },
    stats.avatar { size = { 140, 144 }, anchor = "left", at = { 73, -12 } },
    ui.text {
      name = "PilotName", anchor = "left", pivot = { 0, 0.5 }, at = { 142, 28 }, size = { 172, 52 }, align = "left",
      wrap = true, richText = false, NameText {},
    },
    ui.text { text = "GALDRIM", style = "number", fontSize = 22, anchor = "left", pivot = { 0, 0.5 }, at = { 142, -16 }, align = "left" },
    ui.icon { sprite = "ui/pencil", size = 38, anchor = "left", at = { 278, -15 } },
  }
end

function stats.panel()
  local function counter(name, x, icon, shows)
    return ui.counter { name = name, anchor = "right", at = { x, 32 }, size = { 168, 48 }, icon = icon, shows = shows }
  end
  return ui.rect {
    name = "PlayerStats", anchor = "topEdge", pivot = { 0.5, 1 }, size = { 0, stats.height },
    CanvasGroup {}, PlayerStats { _mainMenuCanvasGroup = "." },
    ui.image { name = "Strip", sprite = "ui/strip", type = "Sliced", anchor = "fill", at = { 0, -4 }, size = { 16, 16 }, blocks = true },
    pilot(),
    counter("Coins", -290, "ui/coin", CoinText {}),
    counter("Diamonds", -94, "ui/diamond", DiamondText {}),
    stats.energyBar {
      anchor = "right", at = { -192, -22 }, size = { 368, 46 }, blocks = true, figuresAt = { -11, 0 },
      Button { onClick = { "#PlayerStats", "OpenAdPromt" }, targetGraphic = "Recharge", pressedColor = "#b4b4c8" },
      ui.image {
        name = "Recharge", sprite = "ui/button-green", type = "Sliced", pixelScale = 0.5, anchor = "right", at = { -22, -2 }, size = { 52, 54 },
        ui.icon { sprite = "ui/plus", size = 32, at = { 0, 4 } },
      },
    },
  }
end

return stats
