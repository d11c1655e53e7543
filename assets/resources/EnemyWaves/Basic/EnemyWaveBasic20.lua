-- A jetpack gunner takes pot shots from the left, then from the right.
local air = require "enemies.air"
local waves = require "waves"

return waves.formation {
  variant = "AirBasic20JetPackOne",
  { enemy = air.jetpackGunner(1, 0.7),
    path = { speed = 15, { 0, 26 }, { -6, 12, wait = 2 }, { 0, 9.5 }, { 6, 12, wait = 2 }, { 10, 28 } } },
}
