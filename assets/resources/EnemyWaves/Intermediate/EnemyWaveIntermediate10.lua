-- Three planes zigzag down, stopping to fire at each corner.
local air = require "enemies.air"
local waves = require "waves"

return waves.formation {
  variant = "AirIntermediate10CikCakWithPauseAndFire", gap = 1.3,
  { count = 3, enemy = air.gunship(1), armed = true,
    path = { speed = 17, { 0, 26 }, { -7, 15, wait = 0.6 }, { 7, 10, wait = 0.6 },
      { -7, 4, wait = 0.6 }, { 21, -6 } } },
}
