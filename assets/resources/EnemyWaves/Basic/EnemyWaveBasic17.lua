-- Three slow fireballs, well apart.
local waves = require "waves"

return waves.fireballs { variant = "AirBasic17Fireballs", count = 3, gap = 1.8, speed = 12 }
