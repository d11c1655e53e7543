-- Five kamikazes: a pair from the corners, one down the middle, and another pair.
local waves = require "waves"

return waves.kamikazes {
  variant = "AirAdvanced10Kamikaza", speed = 11,
  from = { { -12, 26 }, { 12, 28 }, { 0, 40 }, { -7, 52 }, { 7, 54 } },
}
