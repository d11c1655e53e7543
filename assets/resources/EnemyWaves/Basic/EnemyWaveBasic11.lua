-- Two ranks of three fall from the upper left and bank away through the middle of the right side.
local waves = require "waves"

local path = { speed = 10, { -6, 26 }, { -5, 16 }, { 2, 7 }, { 12, 3 }, { 26, 2 } }
local rank = { { -4, -1 }, { 0, 1.5 }, { 4, 4 } }

return waves.formation {
  variant = "AirBasic11UpperLeftMiddleRightTwoWaves", gap = 0,
  { at = rank, armed = { 2 }, path = path },
  { at = rank, armed = { 2 }, path = path, delay = 1.5 },
}
