local title = require "title"

return {
  name = "MainMenuView", RectTransform {}, Canvas {}, GraphicRaycaster {},
  MainMenuView { _mainMenuManager = "." }, MainMenuManager {},
  title.scenery(),
  { name = "Logo", position = { 0, 380 }, Image { sprite = "menu/logo" } },
}
