-- Three jetpack goblins drop in as a wedge and loose homing rockets in turn.
local air = require "enemies.air"
local waves = require "waves"

local function goblin(x, y)
  return {
    enemy = air.jetpackRocketeer(2.4), mirror = x > 0,
    path = { speed = 14, { x, 26 }, { x, y, wait = 3.2 }, { x * 1.5, 28 } },
  }
end

return waves.formation { variant = "AirIntermediate21JetPackRockets", gap = 0.8, goblin(0, 10), goblin(7.5, 14) }
