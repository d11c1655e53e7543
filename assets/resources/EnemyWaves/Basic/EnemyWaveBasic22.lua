-- A jetpack goblin drags a stroke of lightning across the upper half of the view.
local air = require "enemies.air"
local waves = require "waves"

return waves.formation {
  variant = "AirBasic22Tesla",
  { enemy = air.jetpackTesla(),
    path = { speed = 9, { -12, 26 }, { -8, 11, wait = 1 }, { 0, 8 }, { 8, 11, wait = 0.6 }, { 12, 28 } } },
}
