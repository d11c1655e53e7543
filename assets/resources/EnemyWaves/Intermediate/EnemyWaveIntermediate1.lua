-- A shower of three slow fireballs.
local waves = require "waves"

return waves.fireballs { variant = "AirIntermediate1Fireballs", count = 3, gap = 2.4, speed = 8 }
