-- Two columns bow in on the way down and turn out again above the hero.
local waves = require "waves"

return waves.formation {
  variant = "AirBasic15TwoWavesStraightForwardLeftAndRight", gap = 0.42,
  { count = 4, armed = { 1, 4 }, path = { speed = 11, { -9, 26 }, { -5, 10 }, { -6, 3 }, { -21, 4 } } },
  { count = 4, armed = { 1, 4 }, path = { speed = 11, { 9, 26 }, { 5, 10 }, { 6, 3 }, { 21, 4 } } },
}
