-- A file dives from the upper left and peels off to the lower right.
local waves = require "waves"

return waves.formation {
  variant = "AirBasic2UpperLeftLowerRight", gap = 0.45,
  { count = 5, armed = { 3 }, path = { speed = 11, { -10, 26 }, { -8, 14 }, { 0, 4 }, { 9, -4 }, { 21, -17 } } },
}
