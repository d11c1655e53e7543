-- The first flight. Its timeline is in TutorialEvents; what is laid out here is timed to meet it.
local boss = require "tutorial.boss"
local enemies = require "enemies"
local hero = require "tutorial.hero"
local hud = require "hud"
local interface = require "tutorial.interface"
local managers = require "managers"
local pickups = require "pickups"
local pieces = require "terrain.pieces"
local sky = require "terrain.sky"
local sound = require "sound"
local stage = require "stage"

local SPEED = 4 -- units a second
local ABOVE_VIEW = 26

-- Over the woods, out to sea to meet Zezuze, and on for longer than he can be survived.
local ROUTE = { "crossing", "village", "meadow", "beach", "deep", "deep", "deep", "deep", "deep", "deep" }
local WAVE_SECONDS = { 4.5, 9, 13, 19.5, 22.5, 27.5, 31.5, 36 }
local STARS_SECOND = 14.5

local function terrain()
  local list = {}
  for index, plan in ipairs(ROUTE) do
    list[index] = pieces.piece {
      name = "TerrainPreset" .. index + 2, look = "woods", plan = plan, seed = index * 7919,
      position = { 0, -25 + (index - 1) * pieces.height },
    }
    table.insert(list[index], Tut_MoveBg {})
  end
  return list
end

local function waves()
  local choosers = { name = "Waves" }
  for index, second in ipairs(WAVE_SECONDS) do
    choosers[index] = enemies.chooser { class = Tut_SetEnemyWave, position = { 0, ABOVE_VIEW + second * SPEED } }
  end
  return choosers
end

-- A winding trail that comes into view as the mentor speaks of stars.
local function stars()
  local trail = { name = "Stars", position = { 0, ABOVE_VIEW + STARS_SECOND * SPEED - 8, -45 } }
  for index = 1, 10 do
    trail[index] = pickups.star(Tut_StarDestroyer {})
    trail[index].position = { 5 * math.sin(index * 0.7), index * 1.9 }
  end
  return trail
end

return {
  managers.all(),
  sound.player(),
  { name = "Tutorial", TutorialEvents {} },
  stage.atlases("woods", "tutorial", "icons", "boss-plane", "warp"),
  stage.rig(Tut_GameManager { speed = SPEED }, {
    hero, hud.clouds(), enemies.sceneObjects { bulletClass = Tut_EnemyBullet, bulletMark = Tut_EnemyDamage {} },
  }),
  interface,
  boss,
  sky.background("woods", 1),
  { name = "LevelGenerator", Tut_LevelGenerator { warpZonePrefab = "res:WarpZone" }, terrain() },
  waves(),
  stars(),
}
