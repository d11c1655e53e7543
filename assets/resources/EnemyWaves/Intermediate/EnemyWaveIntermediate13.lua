-- Two helicopters cross the top by turns, firing guns and homing rockets.
local air = require "enemies.air"
local waves = require "waves"

return waves.formation {
  variant = "AirIntermediate13Helicopter", gap = 1.5,
  { enemy = air.helicopter(), armed = true,
    path = { speed = 12, { -22, 16 }, { -6, 12, wait = 1.8 }, { 7, 14, wait = 1 }, { 12, 29 } } },
  { enemy = air.helicopter(), armed = true,
    path = { speed = 12, { 22, 4 }, { 6, 7, wait = 1.4 }, { -7, 5, wait = 1 }, { -22, 9 } } },
}
