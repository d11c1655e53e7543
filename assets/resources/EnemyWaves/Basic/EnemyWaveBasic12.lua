-- A file comes down the middle, swings out to the right and runs straight back across.
local waves = require "waves"

return waves.formation {
  variant = "AirBasic12MiddleToRightTurnAndBackStraightLine", gap = 0.36,
  { count = 7, armed = { 1, 4, 7 },
    path = { speed = 14, { -2, 26 }, { -2, 14 },
      { 0, 5 }, waves.arc({ 7, 5.5 }, 4.5, -90, 90), { -4, 10 }, { -21, 10 } } },
}
