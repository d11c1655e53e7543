-- A time bomb in a wheel of mines, which roll outward and go off.
local air = require "enemies.air"
local waves = require "waves"

local function mine(angle)
  local function spoke(radius, turn)
    return { radius * math.cos(math.rad(angle + turn)), 7 + radius * math.sin(math.rad(angle + turn)) }
  end
  local post, away = spoke(5.5, 0), spoke(34, 50)
  post.wait = 1.2
  return { enemy = air.mine(6), path = { speed = 12, { post[1], post[2] + 24 }, post, spoke(11, 30), away } }
end

return waves.formation {
  variant = "AirAdvanced9AirMines", gap = 0,
  { enemy = air.timeBomb(12), variant = "AirAdvanced11CountdownMine",
    path = { speed = 12, { 0, 31 }, { 0, 7, wait = 4 }, { 0, 26 } } },
  mine(0), mine(60), mine(120), mine(180), mine(240), mine(300),
}
