-- The classic panels, over the home screen, and the services that belong with them.
local hangar = require "classic.hangar"
local panels = require "classic.panels"
local parts = require "classic.parts"
local ui = require "ui"

return function()
  return {
    { name = "RateController", RateController {} },
    -- A camera of their own, so that the hangar's particles are drawn with them.
    { name = "ClassicCamera", position = { 1000, 0 }, Camera { depth = 60, clearFlags = "DepthOnly", cullingMask = { "UI" } } },
    ui.canvas {
      name = "Canvas", renderMode = "Camera", camera = "#ClassicCamera",
      MenuManager {
        CurrentMenu = "MainMenu", EmptyMenu = "MainMenu", disabledObjects = { "ShopMenu", "FreeCoinsMenu", "CheckpointMenu" },
      },
      parts.menu { name = "MainMenu", modeless = true }, -- empty: the home screen shows through
      hangar(),
      panels.freeStars(),
      parts.menu {
        name = "CheckpointMenu", parts.room(),
        panels.checkpoints {
          at = { 0, -195 }, onClose = { { "#CheckpointHolder", "CloseCheckpointMenu" }, { "#Canvas", "ShowMenu", "#ShopMenu" } },
        },
      },
      panels.mentor(),
      panels.streak(),
      panels.rate(),
      panels.ratePopup(),
    },
  }
end
