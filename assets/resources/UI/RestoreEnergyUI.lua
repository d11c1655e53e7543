local stats = require "menu.stats"
local ui = require "ui"

return ui.popup {
  name = "RestoreEnergyUI", title = "ENERGY", size = { 620, 680 }, onClose = { "#RestoreEnergyUI", "CloseAdPromt" },
  screen = RestoreEnergyUI { animator = "." },
  ui.image { name = "Glow", sprite = "ui/glow", size = 290, at = { 0, 184 }, ui.loop(ui.clips.pulse(".", 1.15, 0.9)) },
  ui.icon { sprite = "ui/energy", size = 170, at = { 0, 184 } },
  stats.energyBar { at = { 8, 54 }, size = { 460, 62 }, countdown = { fontSize = 26, at = { -8, -56 } } },
  ui.text {
    style = "body", at = { 0, -92 }, size = { 520, 110 },
    text = "Energy comes back by itself every hour. In a hurry? Watch a short video for <color=#ffe45c>20 more</color>.",
  },
  ui.button {
    name = "Watch", text = "WATCH", icon = "ui/video", color = "green", at = { 0, -234 }, size = { 350, 116 },
    onClick = { "#RestoreEnergyUI", "Charge" },
  },
}
