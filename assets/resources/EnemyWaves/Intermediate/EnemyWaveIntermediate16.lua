-- Two jetpack gunners fire, trade places and fire again.
local air = require "enemies.air"
local waves = require "waves"

return waves.formation {
  variant = "AirIntermediate16JetPackTwo", gap = 0.5,
  { enemy = air.jetpackGunner(2, 1),
    path = { speed = 16, { -8, 26 }, { -7, 13, wait = 1.8 }, { 0, 15 }, { 7, 10, wait = 1.8 }, { 22, 14 } } },
  { enemy = air.jetpackGunner(2, 1),
    path = { speed = 16, { 8, 26 }, { 7, 13, wait = 1.8 }, { 0, 7 }, { -7, 10, wait = 1.8 }, { -22, 14 } } },
}
