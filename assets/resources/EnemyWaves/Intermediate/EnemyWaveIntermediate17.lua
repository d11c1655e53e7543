-- Three kamikazes come for the hero, one after another.
local waves = require "waves"

return waves.kamikazes { variant = "AirIntermediate17Kamikaza", speed = 9, from = { { -8, 26 }, { 8, 36 }, { 0, 46 } } }
