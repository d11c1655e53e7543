-- Rockets streak down one lane after another, from left to right.
local air = require "enemies.air"
local waves = require "waves"

return waves.formation {
  variant = "AirBasic19Rockets", gap = 0.7,
  { enemy = air.rocket(), warn = true, at = { { -9, 0 }, { -3, 0 }, { 3, 0 }, { 9, 0 } },
    path = { speed = 17, { 0, 26 }, { 0, -30 } } },
}
