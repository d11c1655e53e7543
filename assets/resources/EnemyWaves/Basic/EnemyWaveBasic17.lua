-- Three fireballs, well apart.
local waves = require "waves"

return waves.fireballs { variant = "AirBasic17Fireballs", count = 3, gap = 1.2, speed = 17 }
