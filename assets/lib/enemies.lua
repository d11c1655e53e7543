-- What a gameplay scene needs in order to meet enemies. The enemies themselves are in enemies/, the waves in waves.lua.
local ground = require "enemies.ground"
local parts = require "enemies.parts"

local enemies = {}

local POOL_SIZE = 32
local SHOT_SPEED = 11
local AIRFRAMES = { "scout", "fighter", "raider" }
local COLOURS = { { "Blue", "blue" }, { "Yelow", "yellow" }, { "Orange", "orange" } }
local GARRISONS = {
  land = { ground.turret, ground.tank, ground.wagon, ground.tower, ground.catapult },
  water = { ground.ship },
}

local function bulletPool(class, mark)
  local bullet = {
    name = "EnemyBullet", parts.sprite("shot", { sortingLayer = "EnemyShots" }), CircleCollider { radius = 0.35 },
    class { speed = SHOT_SPEED, FireStraight = false }, EnemyDamage {}, mark or false,
  }
  local pool = { name = "EnemyBulletPool", layer = "EnemyBullet", position = { -80, 0, -50 } }
  for index = 1, POOL_SIZE do pool[index] = bullet end
  return pool
end

-- The objects from which wave choosers take the sprites of the nine tints.
local function tints()
  local swatches = { name = "Tints" }
  local function add(name, sprite)
    swatches[#swatches + 1] = { name = name, parts.sprite(sprite, { enabled = false }) }
  end
  for strength, airframe in ipairs(AIRFRAMES) do
    for _, colour in ipairs(COLOURS) do add("Enemy" .. colour[1] .. strength, airframe .. "-" .. colour[2]) end
    add("Enemy" .. strength .. "Hit", airframe .. "-hit")
  end
  return swatches
end

--- The bullet pool and the tints. It rides on the rig, so that an aimed shot reaches a hero who holds still. `options`
--- may give the shots another `bulletClass`, and a `bulletMark` beside their EnemyDamage.
function enemies.sceneObjects(options)
  options = options or {}
  return { name = "Enemies", tints(), bulletPool(options.bulletClass or EnemyBullet, options.bulletMark) }
end

--- Sends in a wave when the spawn line reaches its `position`.
function enemies.chooser(options)
  return {
    name = "WaveChooser", layer = "SpawnTrigger", position = options.position,
    BoxCollider { size = { 4, 1 } }, (options.class or SetEnemyWave) {},
  }
end

--- A unit on each of `spots`, of a `kind` that is "land" or "water". The first spots are the likeliest to be manned.
function enemies.groundGroup(options)
  local garrison = GARRISONS[options.kind]
  local group = { name = "GroundEnemies" }
  local first = math.floor(math.abs(options.spots[1][1] * 7 + options.spots[1][2])) -- so that pieces differ
  local lowest, highest = math.huge, -math.huge
  for index, spot in ipairs(options.spots) do
    group[index] = garrison[(first + index) % #garrison + 1](spot)
    lowest, highest = math.min(lowest, spot[2]), math.max(highest, spot[2])
  end

  local function trigger(name, layer, y)
    return {
      name = name, layer = layer, position = { 0, y }, BoxCollider { size = { 4, 1 } }, GroundEnemiesActivation {},
    }
  end
  return parts.append(group, { trigger("Wake", "SpawnTrigger", lowest - 1), trigger("Retire", "KillTrigger", highest) })
end

return enemies
