-- A file sweeps from the upper right, across the middle and down the left.
local waves = require "waves"

return waves.formation {
  variant = "AirBasic3UpperRightLowerLeft", gap = 0.45,
  { count = 5, armed = { 2 },
    path = { speed = 11, { 17, 26 }, { 8, 15 }, { -3, 9 }, { -9, -2 }, { -12, -14 }, { -21, -24 } } },
}
