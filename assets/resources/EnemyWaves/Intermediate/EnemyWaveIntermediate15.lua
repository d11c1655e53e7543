-- A jetpack gunner hops round three stations with a spread of three at each.
local air = require "enemies.air"
local waves = require "waves"

return waves.formation {
  variant = "AirIntermediate15JetPackOne",
  { enemy = air.jetpackGunner(3, 0.9),
    path = { speed = 18, { 14, 26 }, { 7, 13, wait = 1.3 }, { -7, 13, wait = 1.3 }, { 0, 7, wait = 1.3 }, { 0, 28 } } },
}
