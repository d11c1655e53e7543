-- The aircraft that waves are made of. Each function here gives a craft: a function of a route (see routes.lua; one
-- that is warned of also has `warned`, the time of the warning) and of `enemy`, the component for its body, that returns
-- what goes onto the object which flies that route:
--   contents          its children and components
--   body, poise       what turns with the route, and how (see routes.tracks)
--   tracks, events    of the flight, beyond the route's own
--   death             its clip "Death", unless a child has that
--   sound             a source for the member above it
local fx = require "fx"
local parts = require "enemies.parts"
local weapons = require "enemies.weapons"

local air = {}

local BLUE, ORANGE, RED, TEAL, VIOLET, IRON = "#3578f0", "#ff8a1c", "#ee3b35", "#1fb8b0", "#7847bd", "#7f86a8"
local REMOVE = { { parts.DEATH_SECONDS, "DeleteThisObject" } }

-- A craft that is one body and dies on the spot.
local function plain(enemy, look)
  local body = parts.body(enemy, look)
  return {
    body = body.name, poise = look.poise, tracks = {}, events = {}, death = parts.death(body.name, REMOVE),
    contents = { body, parts.explosion(look.blast, look.debris) },
  }
end

local function arm(craft, battery)
  local gun, tracks = weapons.battery(battery)
  parts.append(craft.contents, { gun })
  parts.append(craft.tracks, tracks)
  return craft
end

-- The times, `every` so many seconds, at which a craft may attack: it hovers, and will for `needs` seconds more.
local function beats(route, every, needs)
  local times = {}
  for _, stop in ipairs(route.stops) do
    for time = stop.from + 0.1, stop.to - (needs or 0), every do times[#times + 1] = time end
  end
  return times
end

local function each(list, make)
  local made = {}
  for index, item in ipairs(list) do made[index] = make(item, index) end
  return made
end

local function eventsAt(times, operation, target)
  return each(times, function(time) return { time, operation, target = target } end)
end

-- Tracks that light a body's "Charge" at each of the times and, `warning` seconds later, its weapon for `seconds`.
local function strikes(body, weapon, times, warning, seconds)
  local function spans(from, to) return each(times, function(time) return { time + from, time + to } end) end
  return {
    parts.activeDuring(body .. "/Charge", spans(0, warning + seconds)),
    parts.activeDuring(body .. "/" .. weapon, spans(warning, warning + seconds)),
  }
end

local function later(times, seconds)
  return each(times, function(time) return time + seconds end)
end

local planeGuns = parts.sprite("plane-guns", { sortingOrder = 1 })
local planeAirscrew = parts.airscrew(0, -1.44)

--- The rank and file. A wave's tint replaces the look; the guns go if the plane is unarmed.
function air.plane(airframe, colour)
  airframe = airframe or "scout"
  return function(route, enemy)
    return plain(enemy, {
      art = airframe, sprite = airframe .. "-" .. (colour or "blue"), shadow = "plane", radius = 1.35, debris = IRON,
      guns = { name = "BulletPool", planeGuns }, details = planeAirscrew, poise = route.stops[1] and 10,
    })
  end
end

--- Fires a long bullet straight ahead at each of some times.
function air.strafer(times)
  return function(_, enemy)
    local craft = plain(enemy, {
      art = "raider", sprite = "raider-orange", shadow = "plane", radius = 1.4, debris = ORANGE,
      details = { planeGuns, planeAirscrew },
      load = each(times, function(_, index) return weapons.dart("Dart" .. index) end),
    })
    craft.tracks = each(times, function(time, index)
      return parts.activeDuring("EnemiePlane/Dart" .. index, { { time } })
    end)
    craft.events = eventsAt(later(times, 0.01), "LongBulletParent")
    return craft
  end
end

--- Fires a fan of `count` at the hero wherever it hovers.
function air.gunship(count)
  return function(route, enemy)
    local volleys = each(beats(route, 1.1), function(time) return { time, weapons.fan(count, 20) } end)
    return arm(air.plane("fighter", "yellow")(route, enemy), { volleys = volleys, aimed = true, sprite = "dart" })
  end
end

function air.fireball()
  return function(route, enemy)
    local craft = plain(enemy, {
      art = "fireball", tag = "Meteor", radius = 1.1, debris = ORANGE, components = parts.spin(1.6),
    })
    craft.body = nil
    parts.append(craft.contents, { {
      name = "Blaze", parts.sprite("fireball-blaze", { sortingOrder = -1 }), parts.flicker { 0.92, 1.14 },
      fx.smokeTrail { dark = true, position = { 0, 3.5 }, rotation = 180, scale = 1.8, sortingLayer = "Clouds" },
    } })
    parts.append(craft.death, { { "Blaze", "active", { 0, false } } })
    craft.events = { { route.warned or route.delay, "Meteor" } } -- its whistle is the first warning
    return craft
  end
end

function air.rocket()
  return function(route, enemy)
    local craft = plain(enemy, {
      art = "shark-rocket", collider = BoxCollider { size = { 1.5, 3.2 } }, debris = RED,
      details = { parts.exhaust(0, 1.7, 1.3), fx.smokeTrail { position = { 0, 3.4 }, rotation = 180 } },
    })
    craft.events = { { route.delay, "MissileLaunch" } }
    return craft
  end
end

-- Gives a craft a shock wave of some radius when it dies.
local function explosive(craft, radius)
  local blast, tracks = weapons.blast(radius)
  parts.append(craft.contents, { blast })
  parts.append(craft.death, tracks)
  return craft
end

local function detonate(craft, time)
  parts.append(craft.events, { { time, "EnemyExplode" }, { time, "MineExplode" } })
end

-- A track that makes a body blush faster and faster until `time`.
local function throb(body, time)
  local track = { body, "SpriteRenderer.color", { 0, "#ffffff" } }
  for index, before in ipairs { 1.3, 1.05, 0.8, 0.62, 0.44, 0.32, 0.2, 0.1 } do
    track[#track + 1] = { time - before, index % 2 == 0 and "#ff6a8c" or "#ffffff" }
  end
  return track
end

--- Goes off when it is shot, or by itself after `fuse` seconds if that is given.
function air.mine(fuse)
  return function(route, enemy)
    local craft = plain(enemy, { art = "mine", radius = 1.15, debris = IRON, components = parts.spin(7 * route.side) })
    if fuse then
      craft.tracks = { throb(craft.body, fuse) }
      detonate(craft, fuse)
    end
    craft.body = nil
    return explosive(craft, 3.6)
  end
end

--- A winged keg that blows up `fuse` seconds into its dive.
function air.keg(fuse)
  return function(_, enemy)
    local craft = plain(enemy, {
      art = "keg", radius = 1.3, debris = RED, blast = "large",
      details = fx.sparkles { position = { 0, 1.7 }, radius = 0.5, rate = 20, color = "#ffc926" },
    })
    craft.tracks = { throb(craft.body, fuse) }
    craft.events = { { fuse - 1.5, "GoblinLaugh" } }
    detonate(craft, fuse)
    return explosive(craft, 4.6)
  end
end

--- Counts down from 3 where it first hovers, for at least 3.6 s, then bursts into a ring of `count` rockets.
function air.timeBomb(count)
  return function(route, enemy)
    local craft = plain(enemy, {
      art = "time-bomb", radius = 1.6, debris = RED, blast = "large", poise = 40,
      details = { name = "Digit", parts.sprite("digit-3", { sortingOrder = 1 }) },
    })
    local start = route.stops[1].from
    local zero = start + 3
    craft.tracks = {
      throb(craft.body, zero),
      { "EnemiePlane/Details/Digit", "SpriteRenderer.sprite",
        { 0, "enemies/digit-3" }, { start + 1, "enemies/digit-2" }, { start + 2, "enemies/digit-1" } },
    }
    craft.events = { { start, "BombBroken" }, { zero - 2, "BombCountdown" }, { zero, "BombLaunchMissiles" } }
    craft.death.events = parts.append({ { 0, "StopBombBroken" } }, REMOVE)
    parts.append(craft.contents, { AudioSource { clip = "sounds/bomb-broken", loop = true, volume = 0.5 } })
    detonate(craft, zero + 0.5)
    arm(craft, {
      volleys = { { zero, weapons.fan(count, 360 / count) } }, sprite = "missile", speed = 11,
      onLeaving = "BombMissileLaunch",
    })
    return explosive(craft, 5)
  end
end

function air.sentinel()
  return function(_, enemy)
    return plain(enemy, { art = "sentinel", radius = 1.2, debris = VIOLET, poise = 30 })
  end
end

--- A post that holds up a wall of lightning through some points, which are relative to it. The wall dies with it.
function air.pylon(points)
  return function(route, enemy)
    local wall = weapons.burning { name = "Wall", EdgeCollider { radius = 0.25 } }
    for index, point in ipairs(points) do
      wall[#wall + 1] = {
        name = "Point", position = { point[1] * route.side, point[2] },
        weapons.arcLine { useWorldSpace = false }, index > 1 and weapons.flare("Spark", 0),
      }
    end
    local craft = plain(enemy, {
      art = "pylon", radius = 1.1, debris = IRON, load = { name = "Maze", AirLavirint {}, wall },
    })
    craft.body = nil
    return craft
  end
end

--- Hurls a stroke of lightning wherever it hovers, for at least 1.5 s.
function air.shaman()
  return function(route, enemy)
    local craft = plain(enemy, {
      art = "shaman", collider = BoxCollider { size = { 3.8, 2.4 } }, debris = VIOLET, poise = 90,
      load = { weapons.flare("Charge", -1.4, false), weapons.bolt(-1.4) },
    })
    local times = beats(route, 2, 1.3)
    craft.tracks = strikes(craft.body, "Lightning", times, 0.6, 0.7)
    craft.events = parts.append(eventsAt(later(times, 0.6), "GoblinTesla"),
      eventsAt(later(times, 1.3), "StopGoblinTesla_LeftScene"))
    parts.append(craft.contents, { AudioSource { clip = "sounds/goblin-tesla", volume = 0.6 } })
    return craft
  end
end

--- One of a pair with a line of lightning between them; see waves.teslaPair.
function air.sparker()
  return function(_, enemy)
    local craft = plain(enemy, {
      art = "sparker", radius = 1.4, debris = ORANGE, poise = 24, details = parts.airscrew(0, -1.4),
      components = weapons.arcLine {},
    })
    craft.death.events = nil -- its partner's line needs it
    return craft
  end
end

--- Looses a homing rocket from either pod in turn while it hovers. Its rack is its first child, so that a rocket's
--- grandparent is the body, whose parts are all there for as long as it lives.
function air.helicopter()
  return function(route, enemy)
    local times = beats(route, 1.5)
    local rockets = each(times, function(_, index) return weapons.missile(index % 2 == 0 and 1.55 or -1.55, -1.2) end)
    local craft = plain(enemy, {
      name = "Helicopter", art = "helicopter", debris = ORANGE, blast = "large", poise = 30,
      collider = BoxCollider { size = { 3.4, 3 }, offset = { 0, -0.2 }, enabled = false },
      components = { AudioSource { clip = "sounds/helicopter-moving", loop = true, volume = 0.6 }, LogoGlow {} },
      details = {
        name = "Rotor", position = { 0, 0.45 }, parts.sprite("rotor", { sortingOrder = 2 }), parts.spin(0.36),
      },
      guns = weapons.rack(rockets),
    })
    craft.events = parts.append(eventsAt(times, "HommingParentHelicopter", "Helicopter"),
      each(times, function(time) return { time, "Play", "Recoil", target = "Helicopter/Pods" } end))
    return craft
  end
end

--- Flies behind a ring of bucklers, each of which stops one shot of the main gun.
function air.warden()
  return function(route, enemy)
    local ring = { name = "Bucklers", parts.spin(3.2 * route.side) }
    for _, angle in ipairs(weapons.fan(8, 45)) do
      ring[#ring + 1] = {
        name = "Buckler", layer = "EnemyGround", -- so that shots meet it and the hero does not
        position = { 2.7 * math.cos(math.rad(angle)), 2.7 * math.sin(math.rad(angle)) },
        parts.sprite("buckler", { sortingOrder = 1 }), CircleCollider { radius = 0.85 }, EnemyTriggerEvent {},
      }
    end
    return plain(enemy, { art = "warden", radius = 1.3, debris = BLUE, poise = 24, load = ring })
  end
end

--- Two saws circle it.
function air.reaper()
  return function(route, enemy)
    return plain(enemy, {
      art = "reaper", radius = 1.3, debris = RED, poise = 14, details = parts.exhaust(0, 1.3, 0.9),
      load = { name = "Saws", parts.spin(1.8 * route.side), weapons.saw(-3.4, 0), weapons.saw(3.4, 0) },
    })
  end
end

--- Winds out a spiral of shots while it hovers.
function air.spinner()
  return function(route, enemy)
    local SHOTS, GAP = 10, 0.08
    local craft = plain(enemy, {
      art = "spinner", radius = 1.5, debris = "#f7d81e", poise = 60,
      details = {
        name = "Guns", parts.sprite("spinner-guns", { sortingOrder = -1 }), parts.spin(SHOTS * GAP * route.side),
      },
    })
    local volleys = each(beats(route, 1.4, 0.9), function(time, index)
      return { time, weapons.fan(SHOTS, 360 / SHOTS * route.side, 18 * index) }
    end)
    return arm(craft, { volleys = volleys, gap = GAP, sprite = "shot", speed = 8 })
  end
end

--- Fills the sky ahead of it with fans of shots, each through the gaps of the last.
function air.bomber()
  return function(route, enemy)
    local craft = plain(enemy, {
      art = "bomber", collider = BoxCollider { size = { 5.6, 2.8 } }, debris = VIOLET, blast = "large", poise = 50,
    })
    local volleys = each(beats(route, 1), function(time, index) return { time, weapons.fan(6 + index % 2, 24) } end)
    return arm(craft, { volleys = volleys, muzzle = 2.2, speed = 8 })
  end
end

--- Sights down its lane and then burns it, wherever it hovers for 2.1 s.
function air.lancer()
  return function(route, enemy)
    local WARNING, BURN = 0.9, 1
    local craft = plain(enemy, {
      art = "lancer", radius = 1.4, debris = VIOLET, poise = 40, details = parts.exhaust(0, 1.6, 0.9),
      load = { weapons.flare("Charge", -1.8, false), weapons.laser(-1.8) },
    })
    local times = beats(route, 2.6, WARNING + BURN)
    craft.tracks = strikes(craft.body, "Beam", times, WARNING, BURN)
    local sighting = each(times, function(time) return { time, time + WARNING } end)
    parts.append(craft.tracks, { parts.activeDuring(craft.body .. "/Sight", sighting) })
    craft.events = eventsAt(later(times, WARNING - 0.3), "GoblinTesla") -- which plays the object's own source
    parts.append(craft.contents, { AudioSource { clip = "sounds/enemy-laser", volume = 0.6 } })
    return craft
  end
end

-- A body with a clip player of its own, so that it can die, or work its weapon, while what carries it flies on.
local function passenger(name, enemy, look, clips, extras)
  local body = parts.body(enemy, look)
  clips.Death = parts.death(body.name, look.deathEvents)
  return {
    name = name,
    {
      name = "AnimationHolder", LogoGlow {},
      ClipPlayer { clips = clips, default = clips.Work and "Work", autoplay = clips.Work ~= nil },
      body, parts.explosion(look.blast, look.debris), extras,
    },
  }
end

local JETPACK_HOLDER = "EnemyJetpack/AnimationHolder/"

local function jetpack(enemy, art, debris, load, extras)
  local look = {
    name = "JetPackHip", art = art, shadow = "jetpack-gunner", radius = 1.5, debris = debris, load = load,
    details = { parts.exhaust(-0.88, 1.7), parts.exhaust(0.88, 1.7) }, deathEvents = { { 0, "JetPackDeath" } },
  }
  return {
    body = JETPACK_HOLDER .. look.name, poise = 30, contents = { passenger("EnemyJetpack", enemy, look, {}, extras) },
  }
end

--- Fires a spread of `count` long bullets at the hero, every so many seconds of its hovers.
function air.jetpackGunner(count, every)
  return function(route, enemy)
    local gun, tracks = weapons.battery {
      volleys = each(beats(route, every), function(time) return { time, weapons.fan(count, 18) } end),
      bullet = "LongBulletJepPack", aimed = true, muzzle = 2.2, prefix = JETPACK_HOLDER,
    }
    local craft = jetpack(enemy, "jetpack-gunner", RED, nil, gun)
    craft.tracks = tracks
    return craft
  end
end

local function missilesFor(times, x, y)
  return each(times, function(_, index) return weapons.missile(index % 2 == 0 and x or -x, y) end)
end

--- Looses a homing rocket every so many seconds of its hovers.
function air.jetpackRocketeer(every)
  return function(route, enemy)
    local times = beats(route, every)
    local craft = jetpack(enemy, "jetpack-rocketeer", TEAL, missilesFor(times, 0.35, -2))
    craft.events = eventsAt(times, "HommingParent")
    return craft
  end
end

--- Lights its rod at its first hover and drags the lightning along until it leaves its last.
function air.jetpackTesla()
  return function(route, enemy)
    local craft = jetpack(enemy, "jetpack-tesla", VIOLET, { weapons.flare("Charge", -2, false), weapons.bolt(-2) })
    local from, to = route.stops[1].from, route.stops[#route.stops].to
    craft.tracks = strikes(craft.body, "Lightning", { from }, 0.6, to - from - 0.6)
    craft.events = { { from + 0.6, "GoblinJetpackTesla" }, { to, "StopGoblinTesla" } }
    craft.sound = AudioSource { clip = "sounds/goblin-tesla", loop = true, volume = 0.6 }
    return craft
  end
end

--- A plane that looses a homing rocket from under either wing wherever it hovers.
function air.rocketeer()
  return function(route, enemy)
    local times = beats(route, 0.9)
    local look = {
      art = "rocketeer", radius = 1.5, debris = TEAL, details = parts.exhaust(0, 1.5),
      load = missilesFor(times, 1.05, -1),
    }
    return {
      body = "EnemyRocketeer/AnimationHolder/EnemiePlane", poise = 14, events = eventsAt(times, "HommingParent"),
      contents = { passenger("EnemyRocketeer", enemy, look, {}) },
    }
  end
end

--- Whirls its mace, once round in so many seconds.
function air.brute(seconds)
  return function(route, enemy)
    local work = {
      wrap = "Loop",
      { "MaceGoblin/Chain", "rotation", { 0, 180 }, { seconds, 180 + 360 * route.side } },
      events = { { 0, "GoblinMaceSwinging" }, { seconds / 2, "GoblinMaceHit" } },
    }
    local look = {
      name = "MaceGoblin", art = "brute", radius = 1.8, debris = VIOLET, blast = "large", load = weapons.mace(-1.5),
      details = { parts.exhaust(-0.8, 1.8, 0.9), parts.exhaust(0.8, 1.8, 0.9) },
      deathEvents = { { 0, "StopGoblinMaceSwinging" } },
    }
    local goblin = passenger("EnemyMace", enemy, look, { Work = work },
      AudioSource { clip = "sounds/goblin-mace-hit", volume = 0.4 })
    parts.append(goblin, { AudioSource { clip = "sounds/goblin-mace-swinging", loop = true, volume = 0.6 } })
    return {
      body = "EnemyMace/AnimationHolder/MaceGoblin", poise = 60, contents = { goblin },
      events = { { route.length, "StopGoblinMaceSwinging_LeftScene" } },
    }
  end
end

--- Two heads, `span` apart, that turn about each other by `swing` degrees with lightning between them. When one is shot
--- off, the other lashes out below itself.
function air.teslaGoblin(span, swing)
  return function(route, enemy)
    local TIP = -2
    local function head(side, x)
      local made = passenger("EnemyTeslaHead" .. side, enemy, {
        name = "RocketKamikazeHolder", art = "tesla-head", radius = 1.4, debris = VIOLET,
        details = parts.exhaust(0, 1.6), load = { weapons.flare("Charge", TIP), weapons.bolt(TIP) },
      }, {})
      made.position = { x, 0 }
      return made
    end
    local function avenge(survivor)
      local bolt = "EnemyTeslaHead" .. survivor .. "/AnimationHolder/RocketKamikazeHolder/Lightning"
      return {
        { "Arc", "active", { 0, false } }, parts.activeDuring(bolt, { { 1, 1.6 }, { 2.8, 3.4 } }),
        events = { { 0, "StopGoblinTesla" } },
      }
    end
    local ends = { { -span / 2, TIP }, { span / 2, TIP } }
    local goblin = {
      name = "EnemyTesla", TeslaEnemy {}, LogoGlow {},
      ClipPlayer { clips = { TeslaDeathLeft = avenge("Right"), TeslaDeathRight = avenge("Left") } },
      head("Left", -span / 2), head("Right", span / 2),
      weapons.burning {
        name = "Arc", EdgeCollider { points = ends, radius = 0.25 },
        weapons.arcLine { useWorldSpace = false, positions = ends },
      },
    }
    local sway = { "EnemyTesla", "rotation", { 0, 0 } }
    for beat = 1, math.floor(route.length / 1.8) do
      sway[#sway + 1] = { beat * 1.8, beat % 2 == 0 and swing or -swing, "InOutSine" }
    end
    return {
      contents = { goblin, AudioSource { clip = "sounds/goblin-tesla", loop = true, volume = 0.6 } }, tracks = { sway },
      events = { { route.delay + 0.3, "GoblinTesla" }, { route.length - 0.3, "StopGoblinTesla_LeftScene" } },
    }
  end
end

--- A goblin on a firework, steered by the Homming above it; see waves.kamikazes.
function air.kamikaze()
  return function(_, enemy)
    local craft = plain(enemy, {
      name = "RocketKamikazeHolder", art = "kamikaze", collider = BoxCollider { size = { 1.8, 3.4 } }, debris = RED,
      details = { parts.exhaust(0, 1.8, 1.3), fx.smokeTrail { position = { 0, 3.4 }, rotation = 180 } },
    })
    craft.death.events = { { 0, "DeactivateKamikaza" }, { parts.DEATH_SECONDS, "DestroyEnemyKamikaze" } }
    return craft
  end
end

return air
