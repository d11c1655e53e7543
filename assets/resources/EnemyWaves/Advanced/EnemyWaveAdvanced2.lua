-- What looks like one plane stops, and fans out into five.
local waves = require "waves"

local function splitter(x, y)
  return {
    mirror = x > 0, armed = true,
    path = { speed = 13, { 0, 26 }, { 0, 14, wait = 0.4 }, { x, y, wait = 2.2 }, { x * 1.5, -26 } },
  }
end

return waves.formation { variant = "AirAdvanced2OneToMany", gap = 0, splitter(9, 12), splitter(5, 8.5), splitter(0, 6) }
