-- Reapers swing down from alternate sides with their saws whirling.
local air = require "enemies.air"
local waves = require "waves"

return waves.formation {
  variant = "AirAdvanced4WithBlades", gap = 1.1,
  { count = 2, enemy = air.reaper(), mirror = true,
    path = { speed = 10, { 10, 28 }, { 7, 16 }, { -4, 5 }, { -8, -8 }, { -9, -28 } } },
}
