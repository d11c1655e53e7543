-- A shower of five fireballs.
local waves = require "waves"

return waves.fireballs { variant = "AirIntermediate1Fireballs", count = 5, gap = 0.9, speed = 19 }
