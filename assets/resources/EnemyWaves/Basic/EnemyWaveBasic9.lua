-- Pairs come down the middle side by side and part to left and right.
local waves = require "waves"

return waves.formation {
  variant = "AirBasic9TwoEnemiesMiddleThenLeftRight", gap = 0,
  { mirror = true, armed = true, path = { speed = 10, { 2.2, 26 }, { 2.2, 12 }, { 3, 1 }, { 9, -6 }, { 21, -9 } } },
  { mirror = true, delay = 0.7, path = { speed = 10, { 2.2, 26 }, { 2.2, 15 }, { 3, 6 }, { 9, 0 }, { 21, -2 } } },
  { mirror = true, delay = 1.4, path = { speed = 10, { 2.2, 26 }, { 2.2, 18 }, { 3, 11 }, { 9, 6 }, { 21, 5 } } },
}
