-- A file comes down the right, turns about and climbs away on the left.
local waves = require "waves"

return waves.formation {
  variant = "AirBasic4Upper180RightToLeft", gap = 0.4,
  { count = 6, armed = { 1, 6 },
    path = { speed = 12, { 7, 26 }, { 7, 15 }, waves.arc({ 0, 7 }, 7, 0, -180), { -7, 15 }, { -7, 26 } } },
}
