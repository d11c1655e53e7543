-- Two mace goblins work their way down the sides, leaving a narrow way between their maces.
local air = require "enemies.air"
local waves = require "waves"

return waves.formation {
  variant = "AirAdvanced8MaceGoblin", gap = 0.9,
  { enemy = air.brute(1.7), mirror = true,
    path = { speed = 11, { 6, 32 }, { 7, 12, wait = 1.6 }, { 9.5, -2, wait = 1.2 }, { 27, -8 } } },
}
