-- The air maze: walls of lightning from alternate sides. Shooting a post drops its wall.
local air = require "enemies.air"
local waves = require "waves"

local wall = air.pylon { { 0, 0 }, { 5, 2.5 }, { 11, 0 }, { 19, 2.5 } }
local path = { speed = 7, { 1, 25 }, { 1, -29 } }

return waves.formation {
  variant = "AirIntermediate3AirLavirint", gap = 2.4,
  { enemy = wall, path = path, mirror = true },
  { enemy = wall, path = path },
}
