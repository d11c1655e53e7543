-- A jetpack goblin hangs in the middle and looses three homing rockets.
local air = require "enemies.air"
local waves = require "waves"

return waves.formation {
  variant = "AirBasic23JetPackRockets",
  { enemy = air.jetpackRocketeer(1.7), path = { speed = 13, { 8, 26 }, { 0, 13, wait = 4.2 }, { -8, 28 } } },
}
