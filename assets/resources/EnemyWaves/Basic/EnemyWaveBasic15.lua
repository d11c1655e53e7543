-- Two columns bow in and out again on the way down, the left one first.
local waves = require "waves"

return waves.formation {
  variant = "AirBasic15TwoWavesStraightForwardLeftAndRight", gap = 0.42,
  { count = 4, armed = { 1, 4 }, path = { speed = 11, { -9, 26 }, { -5, 10 }, { -5, -6 }, { -10, -26 } } },
  { count = 4, armed = { 1, 4 }, path = { speed = 11, { 9, 26 }, { 5, 10 }, { 5, -6 }, { 10, -26 } } },
}
