-- The mace goblin lumbers in from the right and out to the left.
local air = require "enemies.air"
local waves = require "waves"

return waves.formation {
  variant = "AirIntermediate20MaceGoblin",
  { enemy = air.brute(2),
    path = { speed = 10, { 8, 32 }, { 4, 10, wait = 2 }, { -4, 5, wait = 1.5 }, { -26, 2 } } },
}
