-- Two slow fireballs, well apart.
local waves = require "waves"

return waves.fireballs { variant = "AirIntermediate1Fireballs", count = 2, gap = 2.4, speed = 8 }
