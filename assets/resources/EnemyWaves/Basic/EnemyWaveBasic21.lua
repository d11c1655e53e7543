-- Two jetpack gunners drop in from the sides and fire by turns.
local air = require "enemies.air"
local waves = require "waves"

return waves.formation {
  variant = "AirBasic21JetPackTwo", gap = 0.6,
  { enemy = air.jetpackGunner(1, 1.2), mirror = true,
    path = { speed = 14, { 21, 20 }, { 12, 13 }, { 6.5, 12, wait = 3.8 }, { 10, 17 }, { 21, 22 } } },
}
