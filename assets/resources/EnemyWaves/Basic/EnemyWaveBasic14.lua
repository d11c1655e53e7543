-- A line abreast comes straight down, and a file cuts across behind it.
local waves = require "waves"

return waves.formation {
  variant = "AirBasic14TwoWavesStraightForwardAndLeftToRight", gap = 0.1,
  { at = { { -9, 0 }, { 0, -0.9 }, { 9, -1.8 } }, armed = { 1, 3 }, path = { speed = 9, { 0, 27 }, { 0, -26 } } },
  { at = { { 0, 0 }, { -3, 0.5 }, { -6, 1 }, { -9, 1.5 } }, armed = { 2 }, delay = 1.3,
    path = { speed = 12, { -21, 16 }, { 0, 12 }, { 30, 7 } } },
}
