-- A file comes down the middle, swings out to the right and runs straight back across, high above the hero.
local waves = require "waves"

return waves.formation {
  variant = "AirBasic12MiddleToRightTurnAndBackStraightLine", gap = 0.36,
  { count = 7, armed = { 1, 4, 7 },
    path = { speed = 14, { -2, 26 }, { -2, 18 },
      { 0, 10 }, waves.arc({ 7, 10.5 }, 4.5, -90, 90), { -4, 15 }, { -21, 15 } } },
}
