-- A time bomb sinks to the middle. It can be shot down before the count runs out.
local air = require "enemies.air"
local waves = require "waves"

return waves.formation {
  variant = "AirIntermediate18CountdownMine",
  { enemy = air.timeBomb(10), path = { speed = 12, { 0, 26 }, { 0, 8, wait = 4 }, { 0, 26 } } },
}
