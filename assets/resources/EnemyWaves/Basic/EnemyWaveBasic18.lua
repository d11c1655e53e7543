-- A loose field of mines sways down the view.
local air = require "enemies.air"
local waves = require "waves"

return waves.formation {
  variant = "AirBasic18AirMines", gap = 0.55,
  { enemy = air.mine(), at = { { -8, 0 }, { 3, 0 }, { 11, 0 }, { -3, 0 }, { -12, 0 }, { 7, 0 } },
    path = { speed = 6.5, { 0, 25 }, { 1, 12 }, { -1, 0 }, { 1, -12 }, { 0, -25 } } },
}
