-- A file loops the loop in the middle of the view.
local waves = require "waves"

return waves.formation {
  variant = "AirBasic16Loop", gap = 0.32,
  { count = 7, armed = { 1, 4, 7 },
    path = { speed = 15, { -12, 26 }, { -9, 15 }, waves.arc({ 0, 8 }, 6.5, 190, 550), { -3, -4 },
      { 7, -14 }, { 21, -22 } } },
}
