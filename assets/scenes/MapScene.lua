-- The checkpoints as a scene of their own, with the story so far and the classic menus' popups.
local app = require "app"
local door = require "door"
local energy = require "menu.energy"
local managers = require "managers"
local panels = require "classic.panels"
local parts = require "classic.parts"
local settings = require "menu.settings"
local sound = require "sound"
local title = require "title"
local ui = require "ui"

local function popup(object)
  object.active = false
  return object
end

local function tile(name, icon, onClick)
  return ui.tile { name = name, text = name:upper(), icon = icon, size = { 136, 146 }, onClick = onClick }
end

-- The switcher looks for the bottom bar and the story in the tenth and eleventh places.
local hidden = { [10] = "MapBottom", [11] = "Story" }
for place = 1, 9 do hidden[place] = false end

local function bar(name)
  return ui.rect {
    name = name, anchor = "bottom", at = { 0, 84 }, size = { 720, 146 }, LinearLayoutGroup { spacing = 4 },
    tile("Home", "ui/home", { "#Canvas", "LoadScene", "Bootstrap" }),
    tile("Stages", "hangar/flag", { "#CheckpointHolder", "Open" }),
    tile("Story", "ui/book", { { "#Canvas", "ShowMenuStory" }, { "#Canvas", "PlayOpenAnimation", "#Canvas/Story" } }),
    tile("Energy", "ui/energy", { "#Canvas", "ShowRestoreUI" }),
    tile("Settings", "ui/settings", { "#Canvas", "ShowSettingUI" }),
  }
end

return {
  { name = "Main Camera", tag = "MainCamera", Camera { backgroundColor = "#1d2258" } },
  managers.all(),
  app.uiManager(),
  sound.player(),
  ui.canvas {
    name = "Canvas",
    MenuManager {
      CurrentMenu = "MainMenu", EmptyMenu = "MainMenu", disabledObjects = hidden,
      _settingsUI = "SettingsUI", _restoreEnergyUI = "RestoreEnergyUI",
    },
    ClipPlayer { autoplay = true, clips = { Arrive = { events = { { 0.1, "ShowMenuMapBottom" }, { 0.1, "PlayButtonPressed", target = "CheckpointHolder" } } } } },
    title.scenery(),
    parts.menu { name = "MainMenu", modeless = true },
    parts.menu { name = "MapBottom", modeless = true, bar "Tiles" },
    panels.checkpoints { onClose = { "#CheckpointHolder", "Close" } },
    parts.menu {
      name = "Story", ui.dim(),
      ui.window {
        size = { 640, 620 }, title = "THE STORY",
        onClose = { { "#Canvas", "PlayStopAnimation", "#Canvas/Story" }, { "#Canvas", "ShowMenuMapBottom" } },
        ui.icon { sprite = "ui/avatar-0", size = 170, at = { 0, 130 } },
        ui.text {
          style = "body", fontSize = 30, at = { 0, -110 }, size = { 540, 280 },
          text = "The goblins have taken the skies, and a warlord guards the end of every stage. "
            .. "Galdrim has one small plane, and no plans to turn back.",
        },
      },
    },
    popup(settings { "#Canvas", "HideSettingUI" }),
    popup(energy { "#Canvas", "HideRestoreUI" }),
  },
  door.holder(),
}
