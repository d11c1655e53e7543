-- A file crosses from the left and vaults high over the middle.
local waves = require "waves"

return waves.formation {
  variant = "AirBasic7MiddleLeftToRightWithJump", gap = 0.4,
  { count = 6, armed = { 1, 4 },
    path = { speed = 12, { -21, 2 }, { -12, 1 }, { -6.5, 4 }, { -3.5, 11, lift = 1.25 }, { 0, 13.5, lift = 1.4 },
      { 3.5, 11, lift = 1.25 }, { 6.5, 4 }, { 12, 1 }, { 21, 2 } } },
}
