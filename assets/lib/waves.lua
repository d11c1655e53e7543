-- Wave templates: members that fly routes (enemies/routes.lua) in craft (enemies/air.lua).
local air = require "enemies.air"
local parts = require "enemies.parts"
local routes = require "enemies.routes"
local weapons = require "enemies.weapons"

local waves = { arc = routes.arc }

local WARNING_SECONDS = 1.1
local HALF_VIEW = 22.5 -- units, up and down from the middle of the view
local HERO_ROW = -8 -- where the hero flies, in units from the middle of the view
local LANE_WIDTH = 3.2
local LANE_LINGERS = 0.4 -- seconds of fading, once the danger is past the hero's row

local function enemyOf(options, variant, armed)
  variant = variant or options.variant
  return parts.enemy(variant:match("^Air%a+"), variant, armed, options.enemyClass)
end

local blink = { "Sign", "SpriteRenderer.color.a", { 0, 0 } }
for beat = 1, 6 do blink[#blink + 1] = { WARNING_SECONDS * beat / 6, beat == 6 and 0 or beat % 2 * 0.5 + 0.5 } end

-- Where a route runs through the view, from where it comes in to where it leaves, or for a route that bends, to where
-- it crosses the hero's row; and when it crosses that row. Nil for a route that never crosses it.
local function laneOf(route, straight)
  local STEP = 0.02
  local from, to, crossing
  local _, before = route.at(route.delay)
  for time = route.delay, route.length, STEP do
    local x, y = route.at(time)
    local inView = math.abs(y) <= HALF_VIEW
    if inView then
      from = from or { x, y }
      to = { x, y }
    elseif from then
      break
    end
    if not crossing and (before - HERO_ROW) * (y - HERO_ROW) <= 0 and time > route.delay then
      crossing = time
      if not straight then break end
    end
    before = y
  end
  if not crossing then return nil end
  return { routes.inWave(from[1], from[2]), routes.inWave(to[1], to[2]) }, crossing
end

-- The lane that a route's danger will come down, marked from the moment of warning until it is past the hero's row:
-- chevrons that flash while it is still out of sight, and then glow on until it is by.
local function laneMark(route, straight)
  local ends, crossing = laneOf(route, straight)
  if not ends then return nil end
  local past = crossing - route.delay + WARNING_SECONDS
  local glow = { "Lane", "LineRenderer.color.a", { 0, 0 } }
  for beat = 1, 6 do glow[#glow + 1] = { WARNING_SECONDS * beat / 6, beat % 2 == 0 and 1 or 0.55 } end
  parts.append(glow, { { past, 0.8 }, { past + LANE_LINGERS, 0 } })
  local mark = {
    name = "Lane", active = false,
    LineRenderer {
      sprite = "enemies/lane", sortingLayer = "Clouds", sortingOrder = 50, color = { 1, 1, 1, 0 },
      positions = ends, useWorldSpace = false, startWidth = LANE_WIDTH, endWidth = LANE_WIDTH, tiled = true,
      scrollSpeed = 3,
    },
  }
  return mark, { glow, { "Lane", "active", { 0, true }, { past + LANE_LINGERS, false } } }
end

-- A sign at the edge of the view where a route is about to come in, pointing the way it will go, and its lane.
local function warningSign(route, straight)
  local x, y = route.at(0)
  local fromBelow = y < 0
  local lane, tracks = laneMark(route, straight)
  return {
    name = "Warning", position = { 0, 0 },
    {
      name = "Sign", position = routes.inWave(x, fromBelow and -19.5 or 15.5), rotation = fromBelow and 180 or 0,
      parts.sprite("warning", { sortingLayer = "EnemyShots", color = { 1, 1, 1, 0 } }),
    },
    lane,
    ClipPlayer { clips = { Blink = parts.append({ blink }, tracks) } },
  }
end

local function animationHolder(craft, flight, position)
  return {
    name = "AnimationHolder", position = position, EnemyDeleteEvent {}, LogoGlow {},
    ClipPlayer { default = "Fly", clips = { Fly = flight, Death = craft.death } }, craft.contents,
  }
end

-- What a member of a squad holds, and its flight clip.
local function sortie(options, squad, side, armed)
  local delay = (squad.delay or 0) + (squad.warn and WARNING_SECONDS or 0)
  local route = routes.plan(squad.path, side, delay)
  route.warned = squad.warn and delay - WARNING_SECONDS
  local craft = (squad.enemy or air.plane())(route, enemyOf(options, squad.variant, armed))
  local flight = parts.append(routes.tracks(route, craft.body, craft.poise), craft.tracks)
  flight.length = route.length + 0.01
  flight.events = parts.append({ { route.length, "DeleteThisObject" } }, craft.events)
  if squad.warn then
    parts.append(flight.events, { { delay - WARNING_SECONDS, "Play", "Blink", target = "../Warning" } })
    parts.append(craft.death, { { "../Warning", "active", { 0, false } } }) -- nothing is coming any more
  end
  local x, y = route.at(0)
  local contents = { animationHolder(craft, flight, routes.inWave(x, y)), craft.sound or false }
  return { flight = flight, contents = parts.append(contents, { squad.warn and warningSign(route, #squad.path == 2) }) }
end

local function isArmed(squad, index)
  if squad.armed == true then return true end
  for _, place in ipairs(squad.armed or {}) do
    if place == index then return true end
  end
  return false
end

local function addSquad(members, options, squad)
  local sorties = {} -- members that fly alike share their tables, and so their clips
  for index = 1, squad.at and #squad.at or squad.count or 1 do
    local offset, armed = squad.at and squad.at[index] or { 0, 0 }, isArmed(squad, index)
    for side = 1, squad.mirror and -1 or 1, -2 do
      local key = side .. tostring(armed)
      sorties[key] = sorties[key] or sortie(options, squad, side, armed)
      members[#members + 1] = { sortie = sorties[key], position = { offset[1] * side, offset[2] } }
    end
  end
end

-- The holder goes by its first member's flight, so that one's clip lasts as long as the longest.
local function wave(options, members)
  local root = { name = "EnemyWave", (options.holderClass or EnemySpawn) { timeBetweenSpawn = options.gap } }
  local first = members[1].sortie.flight
  for _, member in ipairs(members) do
    first.length = math.max(first.length, member.sortie.flight.length)
    root[#root + 1] = { name = "Member", position = member.position, member.steering or false, member.sortie.contents }
  end
  return root
end

--- A wave of enemies of one `variant` that set off `gap` seconds apart, squad after squad. A squad has:
---   path                  its route
---   count or at           how many fly it in file, or an offset {x, y} for each
---   enemy, variant        its craft, if not plain planes, and its variant, if not the wave's
---   mirror                each is followed by a twin on the other side
---   armed                 true, or the places in the file of those that shoot
---   delay, warn           seconds to hold back; whether a sign shows first where it will come in, and its lane
--- `enemyClass` and `holderClass` replace the components Enemy and EnemySpawn.
function waves.formation(options)
  local members = {}
  for _, squad in ipairs(options) do addSquad(members, options, squad) end
  return wave(options, members)
end

--- `count` fireballs that fall at `speed` down lanes drawn at random.
function waves.fireballs(options)
  local path = { speed = options.speed, { 0, 27 }, { 0, -32 } }
  options[1] = { count = options.count, enemy = air.fireball(), path = path, warn = true }
  return parts.append(waves.formation(options), { FireBallPosition {} })
end

--- Two planes, on a `path` and its mirror image, with lightning between them.
function waves.teslaPair(options)
  options.gap = 0
  options[1] = { enemy = air.sparker(), path = options.path, mirror = true, armed = true }
  local arc = weapons.burning { name = "Arc", EdgeCollider { radius = 0.25, enabled = false } }
  return parts.append(waves.formation(options), { TeslaEnemy1 { speed = 5, arc = "Arc" }, arc })
end

--- Kamikazes that start `from` some points above the view and chase the hero at `speed`. Each gives up steering at
--- about the middle of the view, and shoots straight on.
function waves.kamikazes(options)
  local DASH, DASH_SECONDS = 60, 3
  local craft = air.kamikaze()(nil, enemyOf(options, nil, false))
  local members = {}
  for index, point in ipairs(options.from) do
    local chase = (point[2] - 2) / options.speed
    local flight = {
      length = chase + DASH_SECONDS,
      { ".", "position.y", { chase, 0 }, { chase + 1, -DASH / 4 }, { chase + DASH_SECONDS, -DASH } },
      events = {
        { chase, "DeactivateKamikaza" }, { chase, "MissileLaunch" }, { chase + DASH_SECONDS, "DestroyEnemyKamikaze" },
      },
    }
    members[index] = {
      position = routes.inWave(point[1], point[2]), steering = Homming { speed = options.speed, speedOfRotation = 0.6 },
      sortie = { flight = flight, contents = animationHolder(craft, flight) },
    }
  end
  options.gap = 0
  return wave(options, members)
end

return waves
