-- An echelon rolls across from right to left, over a crest and through a trough.
local waves = require "waves"

return waves.formation {
  variant = "AirBasic6RightMiddleLeftMiddlePlusOffset", gap = 0.4,
  { at = { { 0, 0 }, { 0, 1.5 }, { 0, 3 }, { 0, 4.5 }, { 0, 6 }, { 0, 7.5 } }, armed = { 2, 5 },
    path = { speed = 11, { 21, 3 }, { 13, 7 }, { 6, 8 }, { -1, 4 }, { -7, 0 }, { -14, 1 }, { -21, 5 } } },
}
