-- Two files close in from the sides and zip together down the middle.
local waves = require "waves"

return waves.formation {
  variant = "AirBasic10FromRightAndLeftToMiddle", gap = 0.36,
  { count = 4, mirror = true, armed = { 2 },
    path = { speed = 11, { 21, 18 }, { 11, 16.5 }, { 3.5, 11 }, { 0.5, 2 }, { 0, -10 }, { 0, -26 } } },
}
