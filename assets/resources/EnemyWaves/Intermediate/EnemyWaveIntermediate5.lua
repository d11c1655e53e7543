-- Sentinels take up posts in an arch, stare for a while and sink away, never minding the hero.
local air = require "enemies.air"
local waves = require "waves"

local function post(x, y, delay)
  return {
    enemy = air.sentinel(), mirror = x > 0, armed = x ~= 4.5, delay = delay,
    path = { speed = 12, { x / 2, 26 }, { x, y, wait = 2.4 }, { x * 1.4, -26 } },
  }
end

return waves.formation {
  variant = "AirIntermediate5DumbSentinels", gap = 0,
  post(0, 13, 0), post(4.5, 11.5, 0.25), post(8.5, 8, 0.5),
}
