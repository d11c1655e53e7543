-- A wedge of five comes straight down.
local waves = require "waves"

return waves.formation {
  variant = "AirBasic1StraighForward", gap = 0,
  { at = { { 0, 0 }, { -4, 3 }, { 4, 3 }, { -8, 6 }, { 8, 6 } }, armed = { 1 },
    path = { speed = 8, { 0, 25 }, { 0, -33 } } },
}
