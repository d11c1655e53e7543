-- Two aces fire from either side, then cross over and leave.
local air = require "enemies.air"
local waves = require "waves"

return waves.formation {
  variant = "AirIntermediate7TwoAndFire", gap = 0.55,
  { enemy = air.gunship(2), mirror = true, armed = true,
    path = { speed = 14, { 10, 26 }, { 6.5, 12, wait = 3 }, { 0, 4 }, { -21, -4 } } },
}
