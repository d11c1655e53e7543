-- Two shamans ride their clouds in and hurl lightning at the ground, high and then low.
local air = require "enemies.air"
local waves = require "waves"

return waves.formation {
  variant = "AirIntermediate4GroundThunder", gap = 0.9,
  { enemy = air.shaman(), mirror = true,
    path = { speed = 12, { 12, 26 }, { 8, 12, wait = 1.6 }, { 4, 4, wait = 1.6 }, { 12, 1 }, { 22, 4 } } },
}
