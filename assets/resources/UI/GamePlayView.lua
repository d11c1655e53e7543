local home = require "menu.home"
local title = require "title"
local ui = require "ui"

return ui.canvas {
  name = "GamePlayView",
  GamePlayView {}, GamePlayController {},
  title.scenery(),
  home.plane(0, { at = { 0, 80 } }),
  ui.button { name = "HomeButton", text = "HOME", icon = "ui/home", at = { 0, -400 }, onClick = { "..", "BackToMainMenu" } },
}
