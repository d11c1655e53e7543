-- Wave templates: members that fly routes (enemies/routes.lua) in craft (enemies/air.lua).
local air = require "enemies.air"
local parts = require "enemies.parts"
local routes = require "enemies.routes"
local weapons = require "enemies.weapons"

local waves = { arc = routes.arc }

local WARNING_SECONDS = 1.1

local function enemyOf(options, variant, armed)
  variant = variant or options.variant
  return parts.enemy(variant:match("^Air%a+"), variant, armed, options.enemyClass)
end

local blink = { ".", "SpriteRenderer.color.a", { 0, 0 } }
for beat = 1, 6 do blink[#blink + 1] = { WARNING_SECONDS * beat / 6, beat == 6 and 0 or beat % 2 * 0.5 + 0.5 } end

-- A sign at the edge of the view where a route is about to come in, pointing the way it will go.
local function warningSign(route)
  local x, y = route.at(0)
  local fromBelow = y < 0
  return {
    name = "Warning", position = routes.inWave(x, fromBelow and -19.5 or 15.5), rotation = fromBelow and 180 or 0,
    parts.sprite("warning", { sortingLayer = "EnemyShots", color = { 1, 1, 1, 0 } }),
    ClipPlayer { clips = { Blink = { blink } } },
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
  local craft = (squad.enemy or air.plane())(route, enemyOf(options, squad.variant, armed))
  local flight = parts.append(routes.tracks(route, craft.body, craft.poise), craft.tracks)
  flight.length = route.length + 0.01
  flight.events = parts.append({ { route.length, "DeleteThisObject" } }, craft.events)
  if squad.warn then
    parts.append(flight.events, { { delay - WARNING_SECONDS, "Play", "Blink", target = "../Warning" } })
  end
  local x, y = route.at(0)
  local contents = { animationHolder(craft, flight, routes.inWave(x, y)), craft.sound or false }
  return { flight = flight, contents = parts.append(contents, { squad.warn and warningSign(route) }) }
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
---   delay, warn           seconds to hold back; whether a sign shows first where it will come in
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
