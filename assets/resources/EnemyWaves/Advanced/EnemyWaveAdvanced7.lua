-- Lancers burn the outer lanes, then the middle, then the inner ones.
local air = require "enemies.air"
local waves = require "waves"

return waves.formation {
  variant = "AirAdvanced7AirplaneWithLaser", gap = 0,
  { enemy = air.lancer(), mirror = true,
    path = { speed = 14, { 14, 26 }, { 8, 13, wait = 2.1 }, { 4.5, 10, wait = 2.1 }, { 21, 16 } } },
  { enemy = air.lancer(), delay = 1.3, path = { speed = 14, { 0, 26 }, { 0, 15, wait = 2.1 }, { 0, 28 } } },
}
