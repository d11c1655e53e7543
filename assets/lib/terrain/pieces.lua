-- Terrain pieces as objects: the scenery of a plan, its place in the chain, and the enemies it brings.
local enemies = require "enemies"
local landscape = require "terrain.landscape"
local looks = require "terrain.looks"
local plans = require "terrain.plans"

local UNIT = 45 / 1280 -- world units in a pixel of art

local pieces = { height = 3 * landscape.rowHeight * UNIT }

-- A piece's type says what it starts and ends with. Bosses ask for an open type; no piece may be followed by a bridge.
local kind = { openLand = 0, landToWater = 1, openWater = 2, land = 3, water = 4, waterToLand = 5, bridge = 6 }
local afterLand = { kind.openLand, kind.land, kind.landToWater }
local afterWater = { kind.openWater, kind.water, kind.waterToLand }

local function kindOf(plan)
  local foot, head = plan.rows[1].trail, plan.rows[3].trail
  if plan.open then return foot and kind.openLand or kind.openWater end
  if foot then return head and kind.land or kind.landToWater end
  return head and kind.waterToLand or kind.water
end

-- One renderer for each of these ranges of layers, so that neighbouring pieces interleave. The last one reaches up to the
-- trees.
local strata = { "water", "swell", "coast", "land", "patch" }

-- The land is drawn again under the patches, the props and the trees, but for a strip at each end, so that all of them
-- can be drawn as one opaque picture. The strips are left to the land's own renderer, under the pictures of both pieces,
-- for a trail, a stone or a grove may reach across into the next piece: a grove by up to 92 pixels.
local SEAM = 128
local INSIDE = { -1000 * UNIT, SEAM * UNIT, 2000 * UNIT, (3 * landscape.rowHeight - 2 * SEAM) * UNIT }

local ROLLING = {
  Roll = { wrap = "PingPong", { ".", "position", { 0, { -0.3, 0.12 } }, { 1.7, { 0.3, -0.12 }, "InOutSine" } } },
}

local function scenery(look, items)
  local byLayer = {}
  for _, item in ipairs(items) do
    local size = item.scale or 1
    byLayer[item.order] = byLayer[item.order] or {}
    table.insert(byLayer[item.order], {
      sprite = look.atlas .. "/" .. item.sprite,
      position = { item.x * UNIT, item.y * UNIT },
      rotation = item.angle,
      scale = { item.flip and -size or size, size },
      color = item.color,
    })
  end

  local groups = {}
  for i, first in ipairs(strata) do
    local members = {}
    if first == "patch" then
      for _, tile in ipairs(byLayer[landscape.layer.land] or {}) do
        local inside = { clip = INSIDE }
        for key, value in pairs(tile) do inside[key] = value end
        members[#members + 1] = inside
      end
    end
    for layer = landscape.layer[first], strata[i + 1] and landscape.layer[strata[i + 1]] - 1 or landscape.layer.tree do
      for _, member in ipairs(byLayer[layer] or {}) do members[#members + 1] = member end
    end
    local group = #members > 0 and SpriteGroup { sortingLayer = "Ground", sortingOrder = i, members = members }
    groups[i] = group and first == "swell" and { name = "Swell", group, ClipPlayer { clips = ROLLING, autoplay = true } } or group
  end
  return { name = "Scenery", table.unpack(groups) }
end

--- One piece. `spec` holds its `name`, the names of its `look` and `plan`, and optionally:
---   position   where it waits; out of the way by default
---   seed       varies the props; an even one mirrors the plan
---   coasts     { foot, head }: the ends at which water may come up against its land, or land against its water
---   fields     MoveBg fields
---   enemies    a function of the garrison's kind and spots (nil without one) that returns the objects to add
function pieces.piece(spec)
  local look, plan = looks[spec.look], plans[spec.plan]
  local items, spots = landscape.paint(look, plan, spec.seed or 1, spec.coasts or {})
  for i, spot in ipairs(spots or {}) do spots[i] = { spot.x * UNIT, spot.y * UNIT } end

  local properties = MoveBg(spec.fields)
  properties.stageSelected = spec.look
  properties.TerrainType = properties.TerrainType or kindOf(plan)
  properties.availableTerrainTypes = plan.rows[3].trail and afterLand or afterWater
  properties.notAvailableUntilBoss = plan.open

  return {
    name = spec.name,
    position = spec.position or { 0, -200 },
    properties,
    { name = "SnapObject", position = { 0, pieces.height } },
    -- An open piece is laid again as soon as it has passed, so the trees that overhang it must be gone by then.
    { name = "EndPos", position = { 0, pieces.height + (plan.open and 3 or 0) } },
    scenery(look, items),
    spec.enemies and spec.enemies(plan.garrison, spots) or false,
  }
end

-- Wave choosers at these heights and, if the plan has one, the garrison.
local function manned(heights)
  return function(garrison, spots)
    local objects = { garrison and enemies.groundGroup { kind = garrison, spots = spots } or false }
    for _, y in ipairs(heights) do objects[#objects + 1] = enemies.chooser { position = { 0, y } } end
    return objects
  end
end

local OPEN_PLANS = { "plain", "heath", "plain", "deep", "deep", "deep" }

-- A wave every 14 to 22 units, across the seams too. The last one of a piece lies past its end, 35 units (9 s) of the
-- scroll before the boss's call, which comes as the last piece before him leaves the view: so even a wave that a
-- strong hero downs as it comes in keeps the sky busy until 8 s before the call.
local WAVE_HEIGHTS = { 27, 45, 67 }

--- Every piece of a look. The first lies under the camera; the builder chains the others to it. With `loose` they
--- carry no enemies and none is in the chain yet.
function pieces.all(name, loose)
  local look = looks[name]
  -- Without bridges the boss's ground follows the stage's directly, whatever the two are.
  local unbridged = not look.bridges
  local list = {}
  local function add(spec)
    spec.name = spec.name or "TerrainPreset" .. #list + 3
    spec.look, spec.seed = name, #list + 101 * #name
    if loose then
      spec.enemies, spec.position = nil, nil
      spec.fields = spec.fields and { TerrainType = spec.fields.TerrainType }
    end
    list[#list + 1] = pieces.piece(spec)
  end

  add {
    plan = look.pieces[1], position = { 0, -25 }, fields = { isAvailable = false }, coasts = { head = unbridged },
    enemies = function() return enemies.chooser { position = { 0, 57 } } end, -- the rest is behind the spawn line already
  }
  for i = 2, #look.pieces do
    add { plan = look.pieces[i], coasts = { head = unbridged }, enemies = manned(WAVE_HEIGHTS) }
  end
  for _, plan in ipairs(OPEN_PLANS) do add { plan = plan, coasts = { foot = unbridged } } end
  for _, bridge in ipairs(look.bridges or {}) do
    add { name = bridge.name, plan = bridge.plan, fields = { TerrainType = kind.bridge }, enemies = manned(WAVE_HEIGHTS) }
  end
  return list
end

--- The pieces of a look as a folder of templates, for a builder that lays out a look of its own: "TerrainPreset1" to
--- "TerrainPreset16" and the bridges by their names.
function pieces.folder(name)
  local templates, count = {}, 0
  for _, piece in ipairs(pieces.all(name, true)) do
    if piece.name:find "Bridge" then
      templates[piece.name] = piece
    elseif count < 16 then
      count = count + 1
      piece.name = "TerrainPreset" .. count
      templates[piece.name] = piece
    end
  end
  return { templates = templates }
end

return pieces
