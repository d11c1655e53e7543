local title = require "title"
local ui = require "ui"

return ui.canvas {
  name = "LoadingScreenView",
  LoadingScreenView { _progressBar = "#ProgressBar" },
  title.scenery(),
  title.logo { name = "Logo", at = { 0, 200 } },
  title.progressBar "LOADING",
}
