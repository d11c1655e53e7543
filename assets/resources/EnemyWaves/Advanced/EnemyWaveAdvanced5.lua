-- Two spinners wind out spirals against each other.
local air = require "enemies.air"
local waves = require "waves"

return waves.formation {
  variant = "AirAdvanced5FireWithRotation", gap = 0.7,
  { enemy = air.spinner(), mirror = true, path = { speed = 13, { 2, 26 }, { 6.5, 11, wait = 4 }, { 22, 16 } } },
}
