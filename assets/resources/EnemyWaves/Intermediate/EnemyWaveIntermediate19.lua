-- The two-headed tesla goblin weaves down with its lightning strung out.
local air = require "enemies.air"
local waves = require "waves"

return waves.formation {
  variant = "AirIntermediate19Tesla",
  { enemy = air.teslaGoblin(9, 14),
    path = { speed = 8, { 0, 29 }, { -4, 12, wait = 1.5 }, { 4, 0 }, { -3, -14 }, { 0, -29 } } },
}
