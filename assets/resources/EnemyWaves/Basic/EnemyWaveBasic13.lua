-- A file slaloms down the upper two thirds of the view and turns off to the right.
local waves = require "waves"

return waves.formation {
  variant = "AirBasic13CikCak", gap = 0.36,
  { count = 7, armed = { 2, 6 },
    path = { speed = 14, { -3, 26 }, { 7, 18 }, { 6, 13 }, { -6, 8 }, { -7, 3 }, { 6, -3 }, { 21, -6 } } },
}
