-- A bomber fans fire over the whole view, while two sentinels guard its wings.
local air = require "enemies.air"
local waves = require "waves"

return waves.formation {
  variant = "AirAdvanced6FireForwardAllDirections", gap = 0,
  { enemy = air.bomber(), path = { speed = 10, { 0, 27 }, { 0, 13, wait = 4.4 }, { 0, 28 } } },
  { enemy = air.sentinel(), mirror = true, path = { speed = 12, { 6, 26 }, { 4.5, 8, wait = 4.4 }, { 21, 2 } } },
}
