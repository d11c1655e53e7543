local stats = require "menu.stats"
local ui = require "ui"

local function bound(operation) return { "#PlayerNameInputUI", operation } end

local function confirm(o)
  return ui.button(ui.with(o, { text = "CONFIRM", at = { 0, -196 }, size = { 320, 108 } }))
end

-- It sits high, clear of a phone's keyboard.
return ui.popup {
  name = "PlayerNameInputUI", title = "PILOT NAME", size = { 620, 590 }, at = { 0, 130 }, onClose = bound "Close",
  screen = PlayerNameInputUI {
    animator = ".", inputField = "#NameField", anim = "#NameField", warn = "#Warning", currentName = "#CurrentName",
    ConfirmButton = "#Confirm", ConfirmButtonDisabled = "#ConfirmDisabled",
  },
  stats.avatar { size = 160, at = { 0, 150 } },
  ui.text { name = "CurrentName", style = "heading", color = ui.colors.gold, at = { 0, 52 }, size = { 520, 44 } },
  ui.well {
    name = "NameField", at = { 0, -34 }, size = { 520, 92 }, blocks = true,
    InputField {
      label = "Label", placeholder = "Placeholder", characterLimit = 20,
      onValueChanged = bound "OnLengthChanged", onEndEdit = bound "OnDeSelect",
    },
    ClipPlayer { realTime = true, clips = { NotValid = {
      { ".", "rotation", { 0, 0 }, { 0.08, 3 }, { 0.18, -3 }, { 0.28, 2 }, { 0.38, 0 } },
      { "../Warning", "active", { 0, true } },
    } } },
    ui.text { name = "Label", fontSize = 40, size = { 480, 70 } },
    ui.text { name = "Placeholder", text = "Type a name", fontSize = 32, color = "#8c95c4" },
  },
  ui.text { name = "Warning", active = false, text = "Use 1 to 15 characters", fontSize = 24, color = ui.colors.red, at = { 0, -108 } },
  confirm { name = "Confirm", active = false, color = "green", onClick = bound "OnConfirmClick" },
  confirm { name = "ConfirmDisabled", color = "grey", onClick = bound "OnConfirmDisabledClick" },
}
