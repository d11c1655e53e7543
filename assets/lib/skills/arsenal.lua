-- The fifteen skills and the six auras, which the hero carries.
local parts = require "skills.parts"
local upgrades = require "upgrades"

local FIRE, ICE, STORM, GOLD, LEAF, STEEL = "#ff9420", "#8fe8ff", "#b48cff", "#ffe45c", "#b6f74a", "#6fb6ff"

-- A thing that hits. `o` has its sprite, color, radius, scale, `pierces`, `trail`, `spin`, and lists more components
-- and children.
local function projectile(o)
  local scale = o.scale or 1
  return {
    name = o.name or "Projectile", tag = o.pierces and "SkillPass" or "Skill", layer = "HeroWeapon", active = o.active,
    DamageSource {}, BulletEffect {}, CircleCollider { radius = o.radius or 0.6 },
    parts.burst(o.sprite, o.color, math.min(scale, 1.4)),
    parts.glow(o.color, 1.5 * scale),
    { name = "Picture", scale = scale, parts.sprite(o.sprite), o.spin and parts.spin(".", o.spin) or false },
    o.trail and parts.trail(o.trail, o.color, math.min(scale, 2)) or false,
    table.move(o, 1, #o, 1, {}),
  }
end

local function shot(o)
  table.insert(o, { (o.curves and BulletBehaviour2 or BulletBehaviour) { speed = o.speed, damageSource = "." }, OutOfPlayRemover {} })
  return projectile(o)
end

local function missile(o)
  table.insert(o, { Body {}, OutOfPlayRemover {} })
  return projectile(o)
end

-- Guns "Gun1" and on, one for each of { x, y, degrees, mod = , delay = }. Returns them, and the references to them.
local function guns(bullet, rate, places, shots)
  local objects, names = {}, {}
  for index, place in ipairs(places) do
    names[index] = "Gun" .. index
    objects[index] = {
      name = names[index], position = { place[1], place[2] }, rotation = place[3],
      (shots and GunBehaviour2 or GunBehaviour) {
        bulletPrefab = bullet, shootRate = rate, delayRate = place.delay, mod = place.mod, loop = shots,
      },
    }
  end
  return objects, names
end

local function threeGuns(fields, bullet, rate, places)
  fields.centerGun, fields.leftSideGun, fields.rightSideGun = "Gun1", "Gun2", "Gun3"
  return { Skill1(fields), (guns(bullet, rate, places)) }
end

local function manyGuns(fields, ...)
  local objects, names = guns(...)
  fields.gunBehaviours = names
  return { Skill2(fields), objects }
end

-- "Effect" hurts goblins for as long as they stay in it. Bosses are proof against that, so guns fire through it as well.
local function effect(fields, items, ...)
  local objects, names = guns(...)
  fields.gunBehaviours, fields.anim = names, "Effect"
  return {
    Skill3(fields), objects,
    {
      name = "Effect", tag = "SkillContinuous", active = false,
      DamageSource {}, Skill3Listener { skill3 = ".." },
      Animator { enabled = false, default = "StartSkill", states = {
        StartSkill = { { ".", "scale.x", { 0, 0.05 }, { 0.3, 1, "OutBack" } } },
        EndSkill = { { ".", "scale.x", { 0, 1 }, { 0.25, 0.05, "InQuad" } }, events = { { 0.25, "OnEndSkillCompleted" } } },
      } },
      items,
    },
  }
end

-- `count` projectiles that one clip moves for the skill's whole time. `tracks(name, index)` lists those of each.
local function choreography(fields, count, look, tracks)
  local clip, objects = { events = { { fields.duration, "OnSkillFinished" } } }, {}
  fields.animator, fields.bullets = ".", {}
  for index = 1, count do
    local name = "Piece" .. index
    local piece = look(index)
    piece.name, piece.pierces, piece.active = name, true, false
    table.insert(piece, BulletBehaviour { damageSource = "." })
    objects[index], fields.bullets[index] = projectile(piece), name
    for _, track in ipairs(tracks(name, index)) do table.insert(clip, track) end
  end
  return { IceBomb(fields), Animator { enabled = false, default = "StartSkill", states = { StartSkill = clip } }, objects }
end

local function polar(radius, degrees, x, y)
  return { (x or 0) - radius * math.sin(math.rad(degrees)), (y or 0) + radius * math.cos(math.rad(degrees)) }
end

------------------------------------------------------------------------------------------------------------ The skills

local function quillStorm(fields)
  return threeGuns(fields, shot { sprite = "golden-quill", color = GOLD, speed = 55, scale = 1.25, parts.tail("#fff4b0", 0.9, 3.6) }, 0.07,
    { { 0, 2 }, { -1.4, 1.4, 10, delay = 0.035 }, { 1.4, 1.4, -10, delay = 0.035 } })
end

local function fireFan(fields)
  local places = {}
  for lane = -2, 2 do table.insert(places, { -0.5 * lane, 1.8, 0, mod = 22 * lane }) end
  return manyGuns(fields,
    shot { sprite = "fireball", color = FIRE, speed = 32, scale = 1.5, radius = 0.9, curves = true, parts.tail("#ffb428", 1.7, 6) },
    0.26, places)
end

-- Three bombs in turn: the orb flies ahead, and twelve shards fly apart from where it stops.
local function iceBomb(fields)
  local ROUND, FLIGHT, RANGE = 1.4, 0.5, 15
  fields.duration = 3 * ROUND
  local blast = {
    name = "Blast", position = { 0, RANGE }, active = false,
    parts.particles {
      sprites = { "snowflake" }, burst = 16, speed = { 6, 20 }, drag = 3, size = { 0.4, 0.9 }, startLifetime = { 0.5, 0.8 },
      spin = { -200, 200 },
    },
    { name = "Crystal", parts.particles {
      sprites = { "snowflake" }, burst = 1, size = 4.5, startLifetime = 0.7, spin = 60, sizeOverLife = { 0.2, 0.9, 1, 1 },
    } },
    { name = "Wave", parts.particles {
      sprites = { "aura" }, burst = 1, color = ICE, size = 3, startLifetime = 0.5, sizeOverLife = { 0.1, 0.7, 1 }, sortingOrder = 0,
    } },
  }
  local bombs = choreography(fields, 13,
    function(index)
      if index == 13 then return { sprite = "snow-moon", color = ICE, scale = 2.2, radius = 1.5, spin = 0.6, trail = "mote" } end
      return { sprite = "icicle", color = ICE, scale = 1.3, radius = 1, parts.tail("#dcf8ff", 1.1, 5) }
    end,
    function(name, index)
      local active, position = { name, "active", { 0, false } }, { name, "position" }
      local from, to, start, stop = { 0, 2 }, { 0, RANGE }, 0, FLIGHT
      if index < 13 then from, to, start, stop = polar(1.5, 30 * index, 0, RANGE), polar(17, 30 * index, 0, RANGE), FLIGHT, ROUND - 0.05 end
      for round = 0, 2 do
        table.insert(active, { round * ROUND + start, true })
        table.insert(active, { round * ROUND + stop, false })
        table.insert(position, { round * ROUND + start, from, "Step" })
        table.insert(position, { round * ROUND + stop, to, "OutQuad" })
      end
      local tracks = { active, position, { name, "rotation", { 0, 30 * index } } }
      -- The blast lasts as long as the shards do.
      if index == 1 then table.insert(tracks, { "Blast", "active", table.unpack(active, 3) }) end
      return tracks
    end)
  return { bombs, blast }
end

local function dragonBreath(fields)
  return effect(fields, {
    EdgeCollider { points = { { 0, 4 }, { -2.4, 16 }, { 2.4, 16 }, { 0, 4 } }, radius = 1.6 },
    { name = "Cone", position = { 0, 2 }, parts.sprite("breath", 3), parts.loop {
      { ".", "SpriteRenderer.flipX", frames = { false, true }, fps = 12.5 },
      { ".", "scale", { 0, { 1.05, 1.02 } }, { 0.06, { 1.15, 1.12 } }, { 0.16, { 1.05, 1.02 } } },
    } },
    { name = "Flames", position = { 0, 2.5 }, parts.particles {
      sprites = { "tongue" }, loop = true, rate = 90, spread = 32, speed = { 26, 36 }, startLifetime = { 0.45, 0.6 },
      size = { 1, 2 }, rotation = { -20, 20 }, sizeOverLife = { 0.2, 0.8, 1, 0.5 }, sortingOrder = 4,
      colorOverLife = { "#ffffff", "#fff4a0", "#ffc428", "#ff7a1ce0", "#d8401800" },
    } },
  }, shot { sprite = "fireball", color = FIRE, speed = 34, scale = 1.3, radius = 1, pierces = true }, 0.14,
    { { 0, 2, 4 }, { 0, 2, -4, delay = 0.07 } })
end

local function thunderOrbs(fields)
  fields.duration = 4
  local jumps = { ".", "rotation" }
  for step = 0, 8 do table.insert(jumps, { step / 16, step * 137, "Step" }) end
  local arcs = { name = "Arcs", scale = 2.8, parts.sprite("arcs", 3), parts.loop { jumps } }
  return manyGuns(fields,
    shot { sprite = "thunder-orb", color = STORM, speed = 15, scale = 3, radius = 2.5, pierces = true, arcs },
    0.9, { { 0, 3 }, { -3, 1, 20, delay = 0.45 }, { 3, 1, -20, delay = 0.45 } }, 4)
end

local function hunters(fields, look, count, spread, speed, turn)
  fields.missilePrefab, fields.numberOfMissiles, fields.spreadAngle, fields.missileSpeed = missile(look), count, spread, speed
  fields.targetLayer, fields.searchRadius, fields.rotationSpeed = { "EnemyPlane", "EnemyGround", "BossPart" }, 24, turn
  fields.duration = count * 0.1 + 0.6
  return { MissileBarrage(fields) }
end

local function hornetSwarm(fields)
  return hunters(fields, { sprite = "hornet", color = GOLD, scale = 1.3, radius = 0.8, parts.wake({ "puff" }, 0.7, 36, 0.45) },
    26, 110, 22, 260)
end

local function glacierLances(fields)
  return threeGuns(fields, shot {
    sprite = "icicle", color = ICE, speed = 48, scale = 2.1, radius = 1.1, pierces = true,
    parts.tail("#dcf8ff", 2, 10), parts.wake({ "snowflake" }, 0.5, 18, 0.45, 1.2),
  }, 0.34, { { 0, 3.5 }, { -4, 0.5, delay = 0.17 }, { 4, 0.5, delay = 0.17 } })
end

local function leafCyclone(fields)
  local places = {}
  for arm = 0, 7 do
    local place = polar(2, 45 * arm)
    table.insert(places, { place[1], place[2], 45 * arm, mod = 80 })
  end
  local skill = manyGuns(fields, shot {
    sprite = "razor-leaf", color = LEAF, speed = 24, scale = 1.3, radius = 0.9, curves = true, spin = 0.3,
    parts.tail("#fbffe0", 1, 3.6),
  }, 0.13, places)
  return { skill, parts.spin(".", 2.5) }
end

local function salvoes(fields, look, count, spread, speed, rate, loop)
  fields.missilePrefab, fields.numberOfMissiles, fields.spreadAngle, fields.missileSpeed = missile(look), count, spread, speed
  fields.rate, fields.loop, fields.duration = rate, loop, 8
  return { SpreadMissile(fields) }
end

local function rocketFan(fields)
  return salvoes(fields, {
    sprite = "rocket", color = STEEL, scale = 1.4, radius = 0.8, parts.tail("#ffd84a", 0.9, 4), parts.wake({ "puff" }, 0.9, 36, 0.45),
  }, 7, 54, 32, 0.5, 8)
end

local function sunbeam(fields)
  return effect(fields, {
    BoxCollider { size = { 5.5, 44 }, offset = { 0, 25 } },
    { name = "Beam", position = { 0, 25.5 }, parts.sprite("sunbeam", 0, { drawMode = "Sliced", size = { 7, 44 } }),
      parts.loop { wrap = "PingPong", { ".", "scale.x", { 0, 1 }, { 0.18, 1.1, "InOutSine" } } } },
    { name = "Sun", position = { 0, 4 }, scale = 1.6, parts.sprite("sun", 3), parts.spin(".", 3) },
  }, shot { sprite = "mote", color = GOLD, speed = 60, scale = 2, radius = 1.2, pierces = true }, 0.16,
    { { -1.3, 5 }, { 1.3, 5, delay = 0.08 } })
end

local function fireworkRing(fields)
  local stars = { name = "Stars", parts.particles {
    sprites = { "glint-gold", "glint-cyan", "glint-violet" }, delay = 0.45, burst = 10, evenly = true, worldSpace = true,
    speed = 11, drag = 5, size = 0.9, startLifetime = 0.6, sizeOverLife = { 1, 1, 0.8, 0.2 },
  } }
  return salvoes(fields, { sprite = "firework", color = GOLD, radius = 0.8, parts.tail("#fff4b0", 0.7, 3.6), stars },
    21, 360 * 20 / 21, 20, 0.7, 6)
end

-- The holder sweeps, and takes the effect and its gun along.
local function twister(fields)
  local funnel = { EdgeCollider { points = { { 0, 7 }, { 0, 15 } }, radius = 2.8 } }
  for ring = 1, 9 do
    table.insert(funnel, {
      name = "Ring" .. ring, scale = 0.16 + 0.125 * ring, position = { 0, 4.5 + 1.35 * ring }, parts.sprite("whirl", ring),
      parts.loop { wrap = "PingPong", { ".", "position.x", { 0, -0.5 }, { 0.2 + 0.025 * ring, 0.5, "InOutSine" } } },
    })
  end
  table.insert(funnel, { name = "Litter", position = { 0, 11 }, parts.particles {
    sprites = { "razor-leaf", "spark" }, loop = true, rate = 26, box = { 4, 9 }, speed = { 5, 10 }, size = { 0.4, 0.7 },
    startLifetime = 0.5, spin = { -600, 600 }, sortingOrder = 10,
  } })
  return {
    effect(fields, funnel, shot { sprite = "spark", color = STORM, speed = 40, scale = 1.2, radius = 1.4, pierces = true }, 0.1, { { 0, 7 } }),
    parts.loop { wrap = "PingPong", { ".", "position.x", { 0, -6 }, { 1.1, 6, "InOutSine" } } },
  }
end

local function frostMoons(fields)
  fields.duration = 6
  return choreography(fields, 3,
    function()
      return {
        sprite = "snow-moon", color = ICE, scale = 2.8, radius = 2, spin = 1,
        parts.wake({ "puff", "snowflake", "glint-cyan" }, 1.2, 110, 0.3, 1.1),
      }
    end,
    function(name, index)
      local orbit = { name, "position", smooth = true }
      for step = 0, 48 do table.insert(orbit, { step / 8, polar(4 + step / 4, 120 * index + 40 * step) }) end
      return { orbit, { name, "active", { 0, true }, { 6, false } }, { name, "scale", { 0, 0 }, { 0.3, 1, "OutBack" }, { 5.7, 1 }, { 6, 0 } } }
    end)
end

local function seekerSparks(fields)
  return hunters(fields, {
    sprite = "spark", color = STORM, scale = 1.5, radius = 0.7,
    parts.tail("#c4a4ff", 1.3, 3.5), parts.wake({ "glint-violet" }, 1.1, 60, 0.5),
  }, 40, 360, 23, 340)
end

local function chestnutBounce(fields)
  fields.duration = 5.5
  local BOUNCES = { { 11, 9 }, { -11, 17 }, { 5, 27 }, { 11, 20 }, { -11, 11 }, { -3, 26 }, { 11, 14 }, { -11, 22 }, { 2, 42 } }
  return choreography(fields, 2,
    function(index)
      return {
        sprite = "chestnut", color = LEAF, scale = 2.6, radius = 2.6, spin = index == 1 and 0.7 or -0.7,
        parts.wake({ "puff", "puff", "razor-leaf" }, 1.8, 60, 0.7, 1.6),
      }
    end,
    function(name, index)
      local side, path = index == 1 and 1 or -1, { name, "position", { 0, { 0, 2 } } }
      for bounce, at in ipairs(BOUNCES) do table.insert(path, { bounce * 5.5 / #BOUNCES, { side * at[1], at[2] } }) end
      return { path, { name, "active", { 0, true }, { 5.5, false } }, { name, "scale", { 0, 0.2 }, { 0.3, 1, "OutBack" } } }
    end)
end

local SKILLS = {
  quillStorm, fireFan, iceBomb, dragonBreath, thunderOrbs, hornetSwarm, glacierLances, leafCyclone, rocketFan, sunbeam,
  fireworkRing, twister, frostMoons, seekerSparks, chestnutBounce,
}
local AURAS = { { ICE, "frost" }, { FIRE, "ember" }, { STORM, "spark" }, { GOLD, "mote" }, { LEAF, "razor-leaf" }, { STEEL, "stardust" } }

local function aura(name, color, mote)
  local holder = {
    name = name, active = false, parts.spin(".", 1.6),
    { name = "Halo", scale = 1.15, parts.sprite("aura", 0, { color = color }) },
  }
  for place = 1, 6 do
    table.insert(holder, { name = "Mote", position = polar(3.25, 60 * place), rotation = 60 * place + 90, scale = mote == "mote" and 1.3 or 0.55, parts.sprite(mote) })
  end
  return holder
end

-- The object "Skills", which it also wires into the PlaneManager's `fields`.
return function(fields)
  local holder = { name = "Skills", layer = "HeroWeapon" }
  fields.skills, fields.auras = {}, {}
  for index, build in ipairs(SKILLS) do
    local definition = upgrades.all[27 + index]
    table.insert(holder, { name = definition.Key, build { upgradeDef = definition } })
    fields.skills[index] = "Skills/" .. definition.Key
  end
  for index, look in ipairs(AURAS) do
    table.insert(holder, aura("Aura" .. index, look[1], look[2]))
    fields.auras[index] = "Skills/Aura" .. index
  end
  return holder
end
