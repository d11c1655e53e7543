-- Two planes trawl the view with lightning between them, spreading wide and closing up again.
local waves = require "waves"

return waves.teslaPair {
  variant = "AirIntermediate19Tesla",
  path = { speed = 7.5, { 2.5, 26 }, { 8, 15 }, { 8, 7 }, { 3, -4 }, { 3, -14 }, { 6, -26 } },
}
