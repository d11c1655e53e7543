-- The title. The door shuts over it as the bar fills, and "Bootstrap" opens that door again.
local door = require "door"
local home = require "menu.home"
local managers = require "managers"
local title = require "title"

local entrance = {
  { "Logo", "scale", { 0, 0.2 }, { 0.55, 1, "OutBack" } },
  { "Plane", "position", { 0.1, { -820, -260 } }, { 0.95, { 0, -40 }, "OutCubic" }, { 1.6, { 0, -24 }, "InOutSine" },
    { 2.1, { -20, -44 }, "InOutSine" }, { 2.7, { 860, 160 }, "InCubic" } },
  { "Plane", "rotation", { 0.1, 14 }, { 1.1, -2, "OutSine" }, { 2.1, 1, "InOutSine" }, { 2.7, 14, "InSine" } },
}

return {
  { name = "LanguageManager", LanguageManager {} },
  { name = "Environment", EnvironmentSpecifier { env = "PROD", targetFrameRate = 60 } },
  { name = "CrashReportManager", CrashReportManager {} },
  managers.reminders(),
  {
    name = "Canvas", RectTransform {}, Canvas {}, CanvasScaler {}, CanvasScalerPortrait {},
    SplashScene { progressText = "#ProgressText" },
    ClipPlayer { autoplay = true, clips = { Entrance = entrance } },
    title.scenery(),
    title.logo { name = "Logo", at = { 0, 380 } },
    home.plane(0),
    door.shutting(2.95),
    title.progressBar "LOADING",
  },
}
