-- Two rocket planes swoop in, loose a pair of homing rockets each and dive away.
local air = require "enemies.air"
local waves = require "waves"

return waves.formation {
  variant = "AirIntermediate11Rockets", gap = 2,
  { enemy = air.rocketeer(), mirror = true,
    path = { speed = 14, { 14, 26 }, { 6, 13, wait = 1.6 }, { 8, 4 }, { 21, -6 } } },
}
