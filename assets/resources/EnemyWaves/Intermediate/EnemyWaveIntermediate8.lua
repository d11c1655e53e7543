-- Files overtake the hero from behind, up the left edge and then the right, and curl over in front of him.
local waves = require "waves"

local function climb(side)
  return { speed = 14, { 9 * side, -27 }, { 10 * side, -10 }, { 9 * side, 6 }, { 3 * side, 14 },
    { -7 * side, 14 }, { -21 * side, 8 } }
end

return waves.formation {
  variant = "AirIntermediate8BottomLeftThenBottomRight", gap = 0.36,
  { count = 3, warn = true, path = climb(-1) },
  { count = 3, warn = true, path = climb(1), delay = 0.9 },
}
