-- A file runs along the top from the left, hooks back and dives down the middle.
local waves = require "waves"

return waves.formation {
  variant = "AirBasic8LeftToRightMiddleDown", gap = 0.38,
  { count = 6, armed = { 2, 5 },
    path = { speed = 13, { -21, 15 }, { -8, 15.5 }, waves.arc({ 4, 10.5 }, 5, 90, -45), { 2, 1 },
      { 0, -10 }, { 0, -26 } } },
}
