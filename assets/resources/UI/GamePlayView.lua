local title = require "title"

return {
  name = "GamePlayView", RectTransform {}, Canvas {}, GraphicRaycaster {},
  GamePlayView {}, GamePlayController {},
  title.scenery(),
  { name = "Plane", position = { 0, 80 }, Image { sprite = "menu/plane-0" } },
  {
    name = "HomeButton", RectTransform { anchoredPosition = { 0, -400 }, sizeDelta = { 320, 112 } },
    Image { sprite = "ui/button-blue", type = "Sliced" },
    Button { onClick = { "..", "BackToMainMenu" }, pressedSprite = "ui/button-blue-down", pressedContent = "Label" },
    { name = "Label", position = { 0, 10 }, Text { text = "HOME", fontSize = 44 } },
  },
}
