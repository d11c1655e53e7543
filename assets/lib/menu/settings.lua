-- The settings popup.
local ui = require "ui"

local function control(name, x, picture, caption)
  return ui.card {
    name = name, at = { x, 150 }, size = { 264, 270 }, blocks = true,
    Button { onClick = { "#SettingsUI", "Activate" .. name } },
    ui.icon { name = "Picture", sprite = picture, size = { 200, 180 }, at = { 0, 30 } },
    ui.text { text = caption, fontSize = 24, at = { 0, -92 }, size = { 230, 34 } },
    ui.image { name = "Frame", sprite = "ui/outline", type = "Sliced", anchor = "fill", size = 6 },
  }
end

local function row(name, y, caption, ...)
  return ui.card {
    name = name, at = { 0, y }, size = { 548, 124 },
    ui.text { text = caption, anchor = "left", pivot = { 0, 0.5 }, at = { 28, 4 }, align = "left" }, ...
  }
end

local function switch(name, text, color, icon, turnsOn)
  return ui.button {
    name = name, text = text, color = color, icon = icon, anchor = "right", at = { -128, 0 }, size = { 216, 96 },
    onClick = { "#SettingsUI", "ToggleSound", turnsOn },
  }
end

return function(onClose)
  return ui.popup {
    name = "SettingsUI", title = "SETTINGS", size = { 640, 800 }, onClose = onClose,
    screen = SettingsUI {
      animator = ".", slider = "#MusicVolume", soundOn = "#SoundOn", soundOff = "#SoundOff",
      FingerControl = "#FingerControl/Picture", ctr1Frame = "#FingerControl/Frame",
      ParallelControl = "#ParallelControl/Picture", ctr2Frame = "#ParallelControl/Frame",
    },
    control("FingerControl", -142, "menu/control-finger", "FOLLOW FINGER"),
    control("ParallelControl", 142, "menu/control-parallel", "DRAG ANYWHERE"),
    ui.text { text = "Choose how the plane is steered", style = "note", at = { 0, -20 } },
    row("Effects", -126, "EFFECTS", switch("SoundOn", "ON", "green", "ui/sound", false), switch("SoundOff", "OFF", "grey", "ui/mute", true)),
    row("Music", -268, "MUSIC", ui.slider { name = "MusicVolume", anchor = "right", at = { -196, 4 }, size = { 336, 46 } }),
  }
end
