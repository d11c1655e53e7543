-- Puts a gameplay scene together.
local bossInterface = require "boss.interface"
local enemies = require "enemies"
local hero = require "hero"
local hud = require "hud"
local looks = require "terrain.looks"
local managers = require "managers"
local pieces = require "terrain.pieces"
local sky = require "terrain.sky"
local sound = require "sound"
local superweapons = require "superweapons"

local stage = {}

-- A line across the stage that sets off what it meets.
local function tripwire(name, y)
  return { name = name, tag = name, layer = name, position = { 0, y }, BoxCollider { size = { 40, 1 } } }
end

--- What scrolls: the cameras, the bounds, the lines that wake and retire enemies, and `riders`; `onCamera` rides on the camera.
function stage.rig(scroller, riders, onCamera)
  return {
    name = "Rig",
    scroller,
    {
      name = "CameraHolder",
      position = { 0, 0, -70 },
      { name = "Main Camera", tag = "MainCamera", Camera {}, superweapons.shake(), onCamera },
    },
    {
      name = "Bounds",
      { name = "BoundUpLeft", position = { -17, 22.5 } },
      { name = "BoundDownRight", position = { 17, -20 } },
    },
    tripwire("Spawn", 25.5),
    tripwire("EnemyKill", -27),
    superweapons.bomb(),
    riders,
  }
end

--- Loads up front the atlases that every flight over a look needs, and any others that are named.
function stage.atlases(look, ...)
  local atlases = { looks[look].atlas, "sky", "hero", "weapons", "hud", "ui", "fx", "enemies", "boss-guns", "boss-hud", "portraits", ... }
  return { name = "Atlases", AtlasPreload { atlases = atlases } }
end

--- The whole scene of a look (a name in terrain/looks.lua). `options` may bring objects `onCamera`, and another
--- `bossInterface`.
function stage.scene(look, options)
  options = options or {}
  return {
    managers.all(),
    sound.player(),
    stage.atlases(look),
    stage.rig(GameManager {}, { hero.stage(), hud.clouds(), enemies.sceneObjects() }, options.onCamera),
    hud.stage(),
    options.bossInterface or bossInterface.stage(),
    sky.background(look, 1),
    sky.background(look, 2),
    { name = "LevelGenerator", LevelGenerator { warpZonePrefab = "res:WarpZone" }, pieces.all(look) },
  }
end

return stage
