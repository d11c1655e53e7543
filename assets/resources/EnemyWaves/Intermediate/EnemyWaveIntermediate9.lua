-- Winged powder kegs dive in turn, and blow up low in the view unless they are shot first.
local air = require "enemies.air"
local waves = require "waves"

return waves.formation {
  variant = "AirIntermediate9AirplaneBombKamikaza", gap = 0.9,
  { enemy = air.keg(3.6), mirror = true, path = { speed = 10, { -4, 26 }, { 1, 14 }, { 7, 0 }, { 8, -26 } } },
  { enemy = air.keg(3.6), path = { speed = 10, { 0, 26 }, { 0, -26 } } },
}
