-- The plans that terrain pieces are laid out from, foot to head. A row with a trail is land; one without is water.
-- A trail starts in `lane` (the middle one by default) and must leave the piece's head in the middle one.
local LEFT, RIGHT = -1, 1

local function land(trail, side, features)
  local row = features or {}
  row.trail, row.side = trail, side
  return row
end

local function water(side, site)
  return { side = side, site = site }
end

return {
  crossing = {
    rows = { land("bend", RIGHT), land("wind", RIGHT, { river = "river" }), land("bend", LEFT, { site = 1 }) },
  },
  village = {
    garrison = "land",
    rows = { land("bow", LEFT, { site = 2 }), land("bend", RIGHT), land("bend", LEFT, { site = 3 }) },
  },
  meadow = {
    garrison = "land",
    rows = { land("bend", LEFT), land("bow", RIGHT), land("bend", RIGHT, { site = "pond" }) },
  },
  ford = {
    garrison = "land",
    rows = { land("bend", LEFT), land("wind", LEFT, { river = "river-lazy" }), land("bend", RIGHT) },
  },
  outskirts = { garrison = "land", rows = { land("wind", LEFT), land("bow", RIGHT, { site = 1 }), land("bow", LEFT) } },
  delta = {
    rows = { land("wind", LEFT, { river = "river" }), land("bow", LEFT, { site = 4 }), land("wind", RIGHT, { river = "river-lazy" }) },
  },
  springs = {
    garrison = "land",
    rows = { land("bend", RIGHT, { site = "pond" }), land("wind", LEFT, { site = 2 }), land("bend", LEFT) },
  },

  beach = { garrison = "land", rows = { land("bow", RIGHT), land("bend", LEFT), water(RIGHT) } },
  harbour = { rows = { land("bend", RIGHT, { site = 1 }), water(LEFT), water(RIGHT, 1) } },
  landfall = { garrison = "land", lane = RIGHT, rows = { water(LEFT), land("wind", LEFT), land("bend", LEFT) } },
  approach = { lane = LEFT, rows = { water(RIGHT, 2), water(LEFT), land("bend", RIGHT, { site = 2 }) } },

  channel = { garrison = "water", rows = { water(LEFT), water(RIGHT), water(LEFT) } },
  shoals = { rows = { water(RIGHT, 1), water(LEFT, 2), water(RIGHT) } },
  island = { lane = LEFT, rows = { water(LEFT), land("bend", RIGHT, { site = 3 }), water(RIGHT) } },

  -- Where bosses are fought: nothing stands in the middle.
  plain = { open = true, rows = { land("wind", LEFT), land("bow", RIGHT), land("wind", RIGHT) } },
  heath = { open = true, rows = { land("bend", LEFT), land("wind", RIGHT), land("bend", RIGHT) } },
  deep = { open = true, rows = { water(LEFT), water(RIGHT), water(LEFT) } },

  -- The way from the stage's ground to the boss's.
  toWater = { rows = { land("wind", RIGHT, { river = "river-lazy" }), land("bow", LEFT, { site = 1 }), water(RIGHT) } },
  toLand = { rows = { water(LEFT), land("bow", RIGHT, { site = 2 }), land("wind", LEFT, { river = "river" }) } },
}
