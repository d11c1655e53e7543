-- Raiders curve in from the upper right and strafe the middle.
local air = require "enemies.air"
local waves = require "waves"

return waves.formation {
  variant = "AirIntermediate12UpperRightToMiddleWithFire", gap = 0.6,
  { count = 4, enemy = air.strafer { 1.1, 1.7, 2.3 },
    path = { speed = 11, { 19, 25 }, { 8, 17 }, { 1.5, 8 }, { -1, -4 }, { -6, -15 }, { -21, -23 } } },
}
