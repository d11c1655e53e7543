-- Two files wind round each other all the way down.
local waves = require "waves"

return waves.formation {
  variant = "AirBasic13CikCak", gap = 0.26,
  { count = 5, mirror = true, armed = { 1, 4 },
    path = { speed = 12, { 3, 26 }, { 8, 18 }, { 0, 10 }, { -8, 2 }, { 0, -6 }, { 8, -14 }, { 3, -26 } } },
}
