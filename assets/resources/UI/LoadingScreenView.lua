local title = require "title"

return {
  name = "LoadingScreenView", RectTransform {}, Canvas {}, GraphicRaycaster {},
  LoadingScreenView { _progressBar = "#ProgressBar" },
  title.scenery(),
  { name = "Logo", position = { 0, 200 }, Image { sprite = "menu/logo" } },
  title.progressBar "LOADING",
}
