-- The tutorial's kinds of wave and of bullet pool.
local bullets = require "bullets"
local waves = require "waves"

local parts = {}

--- As waves.formation, flown by the tutorial's enemies.
function parts.wave(options)
  options.enemyClass, options.holderClass = Tut_Enemy, Tut_EnemySpawn
  return waves.formation(options)
end

--- Ten of a gun's best shots.
function parts.pool(gunName)
  local look = bullets.standardLook(gunName, 10)
  look.class, look.count = gunName == "side" and Tut_SideBullet or Tut_Bullet, 10
  return bullets.pool(gunName, look)
end

return parts
