-- One ace holds the middle and keeps up a fan of fire.
local air = require "enemies.air"
local waves = require "waves"

return waves.formation {
  variant = "AirIntermediate6OneAndFire",
  { enemy = air.gunship(3), armed = true,
    path = { speed = 14, { -5, 26 }, { 0, 12, wait = 3.8 }, { 5, 4 }, { 21, -6 } } },
}
