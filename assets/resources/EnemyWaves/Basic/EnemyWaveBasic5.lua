-- Two staggered ranks cross from left to right in a shallow dip.
local waves = require "waves"

return waves.formation {
  variant = "AirBasic5LeftMiddleRightMiddlePlusOffset", gap = 0.4,
  { at = { { 0, 0 }, { 0, 4.5 }, { 0, 0 }, { 0, 4.5 }, { 0, 0 }, { 0, 4.5 } }, armed = { 4 },
    path = { speed = 10, { -21, 13 }, { -9, 7 }, { 0, 5 }, { 9, 7 }, { 21, 13 } } },
}
