-- A wide tesla goblin bears down on one side and then the other, swinging hard.
local air = require "enemies.air"
local waves = require "waves"

return waves.formation {
  variant = "AirAdvanced1Tesla",
  { enemy = air.teslaGoblin(12, 32),
    path = { speed = 10, { 0, 31 }, { 3, 11, wait = 2 }, { -5, 1, wait = 1 }, { 4, -14 }, { 4, -31 } } },
}
