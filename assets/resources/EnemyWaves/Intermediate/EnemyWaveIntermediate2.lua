-- Two slanting rows of mines, each open at one end, that go off above the hero.
local air = require "enemies.air"
local waves = require "waves"

local path = { speed = 7, { 0, 25 }, { 0, -26 } }

return waves.formation {
  variant = "AirIntermediate2AirMines", gap = 0.25,
  { enemy = air.mine(4.4), path = path, at = { { -13, 0 }, { -8.5, 0 }, { -4, 0 }, { 0.5, 0 } } },
  { enemy = air.mine(6), path = path, at = { { 13, 0 }, { 8.5, 0 }, { 4, 0 }, { -0.5, 0 } }, delay = 1.6 },
}
