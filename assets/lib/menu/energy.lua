-- The energy refill popup.
local stats = require "menu.stats"
local ui = require "ui"

return function(onClose)
  return ui.popup {
    name = "RestoreEnergyUI", title = "ENERGY", size = { 620, 680 }, onClose = onClose,
    screen = RestoreEnergyUI { animator = "." },
    ui.image { name = "Glow", sprite = "ui/glow", size = 290, at = { 0, 184 }, ui.loop(ui.clips.pulse(".", 1.15, 0.9)) },
    ui.icon { sprite = "ui/energy", size = 170, at = { 0, 184 } },
    stats.energyBar { at = { 10, 40 }, size = { 500, 62 }, figuresAt = { 8, 0 } },
    ui.text {
      style = "body", fontSize = 28, at = { 0, -80 }, size = { 540, 130 },
      text = "Energy comes back every hour.\nIn a hurry? Watch a short video\nfor <color=#ffe45c>20 more</color> right now.",
    },
    ui.button {
      name = "Watch", text = "WATCH", icon = "ui/video", color = "green", at = { 0, -234 }, size = { 350, 116 },
      onClick = { "#RestoreEnergyUI", "Charge" },
    },
  }
end
