-- One after another, planes dart from the upper right to the centre, fire a fan, and leave at the lower left.
local air = require "enemies.air"
local waves = require "waves"

return waves.formation {
  variant = "AirIntermediate14RightUpToCenterPauseFireToLeftDown", gap = 1.6,
  { count = 3, enemy = air.gunship(3),
    path = { speed = 17, { 18, 26 }, { 7, 15 }, { 0, 9, wait = 0.6 }, { -9, 0 }, { -21, -14 } } },
}
