-- Lays out the scenery of one terrain piece: three rows of land or water, dressed with a look's props.
-- Everything here is in the art's pixels, with y up and the origin at the middle of the piece's foot.
local landscape = { rowHeight = 512 }

local ROW = landscape.rowHeight
local COAST = 256 -- how far a coast reaches into the water
local LANE = 160  -- a trail crosses from row to row at x = -160, 0 or 160

-- Back to front. Coasts lie under the land, so a piece that ends in one can be followed by either ground.
local layer = {
  water = 1, swell = 2, coast = 3, jetty = 4, land = 5, patch = 6, trail = 7,
  feature = 8, litter = 9, prop = 10, grove = 11, tree = 12,
}
landscape.layer = layer

-- The trail sprites: the lanes each one moves over, where its pivot lies, and its x at height t (-1 to 1) from there.
local trails = {
  wind = { sprite = "trail", lanes = 0, pivot = 0, x = function(t) return 33 * math.sin(math.pi * t) end },
  bend = { sprite = "trail-bend", lanes = 1, pivot = 80, x = function(t) return 80 * math.sin(math.pi * t * 0.6) end },
  bow = { sprite = "trail-bow", lanes = 0, pivot = 0, x = function(t) return 104 * math.cos(math.pi * t / 2) ^ 2 end },
}

-- The height of each river's middle at x = -480, -320 ... 480.
local courses = {
  ["river"] = { 88, 110, 35, 0, -34, -104, -78 },
  ["river-lazy"] = { -54, -44, -14, 0, 14, 2, 52 },
}

local Painter = {}
Painter.__index = Painter

-- The same seed always gives the same piece.
function Painter:random(low, high)
  self.seed = (self.seed * 1103515245 + 12345) % 2147483648
  return low + (high - low) * self.seed / 2147483648
end

-- Steps through a list from a random start, so that a piece shows all of it before it repeats.
function Painter:pick(list)
  self.turns[list] = (self.turns[list] or math.floor(self:random(0, #list))) % #list + 1
  return list[self.turns[list]]
end

-- Positions are relative to the middle of the current row. Each lands on a whole pixel, where the art is cheapest to draw.
function Painter:put(sprite, x, y, order, options)
  local item = options or {}
  item.sprite, item.x, item.y, item.order = sprite, math.floor(x + 0.5), math.floor(self.middle + y + 0.5), order
  self.items[#self.items + 1] = item
end

-- A tile's art reaches two pixels below its row, so that rounding never opens a crack under it.
function Painter:tile(ground)
  self:put(ground, 0, -ROW / 2, layer[ground])
end

-- As `put`, at a random size, and shaded toward the sides like the ground.
function Painter:plant(sprite, x, y, order)
  local shade = math.max(0, math.abs(x) - 240) / 1000
  local color = { 1 - 1.1 * shade, 1 - 0.85 * shade, 1 - 0.45 * shade }
  self:put(sprite, x, y, order, { scale = self:random(0.85, 1.12), color = color })
end

function Painter:reserve(x, y, radius)
  self.taken[#self.taken + 1] = { x, y, radius }
end

function Painter:isFree(x, y, radius)
  for _, circle in ipairs(self.taken) do
    if (circle[1] - x) ^ 2 + (circle[2] - y) ^ 2 < (circle[3] + radius) ^ 2 then return false end
  end
  return true
end

-- Reserves a free place between two distances from the middle line, if a few tries find one.
function Painter:claim(side, near, far, radius, tries)
  for _ = 1, tries or 4 do
    local x, y = side * self:random(near, far), self:random(self.low + radius / 2, self.high - radius / 2)
    if self:isFree(x, y, radius) then
      self:reserve(x, y, radius)
      return x, y
    end
  end
end

function Painter:scatter(sprites, count, near, far, radius, order)
  for i = 1, count do
    local x, y = self:claim(i % 2 * 2 - 1, near, far, radius)
    if x then self:plant(self:pick(sprites), x, y, order) end
  end
end

-- Draws the row's trail and returns its x by height.
function Painter:trail(row)
  local trail, side = trails[row.trail], row.side
  local pivot = self.lane * LANE + side * trail.pivot
  local function xAt(y) return pivot + side * trail.x(2 * y / ROW) end
  self:put(trail.sprite, pivot, 0, layer.trail, { flip = side < 0 })
  for y = -ROW / 2, ROW / 2, 64 do self:reserve(xAt(y), y, 40) end
  local y = self:random(-200, 200)
  self:put("pebbles", xAt(y), y, layer.litter)
  self.lane = self.lane + side * trail.lanes
  return xAt
end

function Painter:river(row, trailX)
  local course, side = courses[row.river], row.side
  local function yAt(x) return course[side * x // LANE + 4] end
  self:put(row.river, 0, 0, layer.feature, { flip = side < 0 })
  for x = -480, 480, LANE do
    self:reserve(x, yAt(x), 88)
    if x < 480 then self:reserve(x + LANE / 2, (yAt(x) + yAt(x + LANE)) / 2, 88) end
    if x ~= self.lane * LANE then
      self:put(self:pick(self.look.afloat), x, yAt(x) + self:random(-22, 22), layer.litter, { scale = 0.85 })
    end
  end
  local y = yAt(self.lane * LANE)
  self:put("bridge", trailX(y), y, layer.prop, { angle = -12 * side })
end

-- A landmark or a pond stands beside the trail, on the side with more room.
function Painter:site(row, trailX)
  local y = self:random(-30, 30)
  local side = trailX(y) > 0 and -1 or 1
  local x = trailX(y) + side * 178
  self:reserve(x, y, 122)
  self:reserve(x - side * 60, y, 110) -- wagons drive sideways
  if row.site == "pond" then
    self:put("pond", x, y, layer.feature, { flip = side < 0 })
    self:put(self:pick(self.look.afloat), x + 14, y - 10, layer.litter)
  else
    self:put("clearing", x, y, layer.trail, { flip = side < 0 })
    self:put("spur", trailX(y) + side * 49, y, layer.feature)
    self:put(self.look.landmarks[(row.site - 1) % #self.look.landmarks + 1], x, y, layer.prop)
  end
end

-- Finds places for ground units, and keeps shrubs off the stretch that they may drive along.
function Painter:postSentries(row)
  local found = {}
  for rank = 1, 6 do
    local x, y = self:claim(row.side * (rank % 2 * 2 - 1), 0, 190, 56, 30)
    if x then found[#found + 1] = { x, y, rank } end
  end
  for _, post in ipairs(found) do
    local x, y, rank = table.unpack(post)
    self:reserve(x - 70, y, 40)
    self:reserve(x + 70, y, 40)
    self.posts[#self.posts + 1] = { x = x, y = self.middle + y, rank = rank }
  end
end

function Painter:sides()
  for side = -1, 1, 2 do
    for i, y in ipairs { 128, -128 } do
      local x = side * self:random(410, 450)
      if self:isFree(x, y, 84) then
        self:plant(self:random(0, 1) < 0.5 and "grove-1" or "grove-2", x, y + self:random(-14, 14), layer.grove)
      elseif self:isFree(x, y * 1.7, 30) then
        self:plant(self.look.trees[i], x, y * 1.7, layer.tree)
      end
    end
  end
  self:scatter(self.look.trees, self.look.crowd or 8, 285, 365, 42, layer.tree)
end

function Painter:land(row)
  self:tile("land")
  for side = -1, 1, 2 do
    local flip = self:random(0, 1) < 0.5
    self:put("patch", side * self:random(60, 240), self:random(-160, 160), layer.patch, { flip = flip })
  end
  local trailX = self:trail(row)
  if row.river then self:river(row, trailX) end
  if row.site then self:site(row, trailX) end
  local bare = { table.unpack(self.taken) }
  if self.garrisoned then self:postSentries(row) end
  self:sides()
  self:scatter(self.look.shrubs, 7, self.open and 250 or 150, 290, 30, layer.prop)
  self.taken = bare -- litter may lie under anything that stands
  self:scatter(self.look.litter, 12, 20, 280, 22, layer.litter)
end

function Painter:islet(side)
  local long = self.high - self.low > 400 and self:random(0, 1) < 0.5
  local reach = long and 210 or 140
  local slack = math.max(0, (self.high - self.low) / 2 - reach)
  local x, y = side * self:random(335, 390), (self.low + self.high) / 2 + self:random(-slack, slack)
  self:put(long and "islet-long" or "islet", x, y, layer.feature, { flip = side < 0 })
  self:reserve(x, y, reach - 20)
  for _, offset in ipairs(long and { { -8, 84 }, { 10, -14 }, { -12, -92 } } or { { 18, 22 }, { -18, -18 } }) do
    self:plant(self:pick(self.look.isleTrees or self.look.trees), x + side * offset[1], y + offset[2], layer.tree)
  end
  self:plant("rocks", x - side * 62, y - 52, layer.prop)
end

function Painter:water(row)
  self:tile("water")
  if self.high - self.low < 200 then return end
  self:islet(row.side)
  if row.site then
    local x, y = self:claim(-row.side, 240, 290, 105)
    if x then self:put(self.look.seamarks[row.site], x, y, layer.prop) end
  end
  self:scatter(self.look.reefs, 4, self.open and 330 or 290, 460, 72, layer.prop)
  self:scatter(self.look.afloat, 4, self.open and 260 or 200, 440, 34, layer.litter)
  self:scatter({ self.look.swell or "waves" }, 8, 0, 420, 44, layer.swell)
end

-- `direction` is 1 for a coast above the row and -1 for one below. Only a coast inside the piece is sure to show.
function Painter:coast(direction, inside)
  local edge = direction * ROW / 2
  self:put(direction > 0 and "coast-north" or "coast-south", 0, edge, layer.coast)
  self:put("jetty", self.lane * LANE, edge + direction * 72, layer.jetty, { scale = 1.2 })
  if not inside then return end
  for _, x in ipairs { -450, -350, 350, 450 } do
    self:plant(self:pick(self.look.trees), x, edge + direction * self:random(30, 70), layer.tree)
  end
end

-- Ships lie down the middle of an all-water piece, clear of any coast that the next piece may bring.
local function berths()
  local spots = {}
  for i, step in ipairs { 0, 7, 4, 3, 1, 6, 5, 2 } do
    spots[i] = { x = (step % 2 * 2 - 1) * (15 + i % 3 * 15), y = 150 + step * 145 }
  end
  return spots
end

-- The first posts of a group are the ones manned most often, so they come from different rows.
local function spreadOut(posts)
  table.sort(posts, function(a, b) return a.rank < b.rank or a.rank == b.rank and a.y < b.y end)
  assert(#posts >= 8, "a garrison needs eight posts")
  return { table.unpack(posts, 1, 8) }
end

local function mirrored(plan)
  local rows = {}
  for i, row in ipairs(plan.rows) do rows[i] = { trail = row.trail, river = row.river, site = row.site, side = -row.side } end
  return { rows = rows, lane = -(plan.lane or 0), garrison = plan.garrison, open = plan.open }
end

--- Returns the sprites of a piece ({sprite, x, y, order, scale, angle, flip, color}) and the spots for its garrison.
-- `ends` tells which ends need a coast in case water comes next to them: { foot = true, head = true }.
-- An even seed mirrors the plan.
function landscape.paint(look, plan, seed, ends)
  if seed % 2 == 0 then plan = mirrored(plan) end
  local painter = setmetatable({
    look = look, seed = seed * 7919, lane = plan.lane or 0, open = plan.open, garrisoned = plan.garrison == "land",
    turns = {}, items = {}, posts = {},
  }, Painter)
  for i, row in ipairs(plan.rows) do
    local below, above = plan.rows[i - 1], plan.rows[i + 1]
    painter.middle, painter.taken, painter.low, painter.high = (i - 0.5) * ROW, {}, -ROW / 2, ROW / 2
    if row.trail then
      if below and not below.trail or not below and ends.foot then painter:coast(-1, below) end
      painter:land(row)
      if above and not above.trail or not above and ends.head then painter:coast(1, above) end
    else
      if below and below.trail or not below and ends.foot then painter.low = painter.low + COAST end
      if above and above.trail or not above and ends.head then painter.high = painter.high - COAST end
      painter:water(row)
    end
  end
  assert(painter.lane == 0 or not plan.rows[#plan.rows].trail, "the trail must leave in the middle lane")
  return painter.items, plan.garrison == "water" and berths() or plan.garrison and spreadOut(painter.posts)
end

return landscape
