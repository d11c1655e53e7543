-- Home: the application's flow and the managers. It starts behind the shut door, which opens after the first fade.
local app = require "app"
local classic = require "classic.canvas"
local door = require "door"
local managers = require "managers"
local sound = require "sound"

return {
  { name = "FirstLaunchGate", FirstLaunchGate { menu = { "#GameFlow", "#Canvas" } } },
  { name = "Main Camera", tag = "MainCamera", Camera { backgroundColor = "#1d2258" } },
  managers.all(),
  app.uiManager(),
  app.sceneDirector(),
  sound.player(),
  { name = "GameFlow", GameFlow { LoadingDoorMenu = "#LoadingHolder/AnimationHolder" } },
  { name = "Atlases", AtlasPreload { atlases = { "title", "ui", "menu", "skins", "map", "icons" } } },
  classic(),
  door.holder { wait = 0.45 },
}
