-- Shared effects. Each function returns one object and takes a table of options, all optional:
--   name, position, rotation, scale, active                   the object's own
--   color                                                     the tint (of the debris, in an explosion)
--   sortingLayer ("Effects"), playOnAwake (true), realTime    for all of its particle systems
--   destroyWhenDone                                           for a copy that is made to play once
local fx = {}

local SMOKE = { "fx/smoke-1", "fx/smoke-2" }
local FIRE = { "fx/fire-1", "fx/fire-2" }
local ANY_ANGLE = { 0, 360 }
local SOLID, GONE = { 1, 1, 1, 1 }, { 1, 1, 1, 0 }
local FADE_OUT = { SOLID, GONE }
local FADE_LATE = { SOLID, SOLID, SOLID, GONE }
local SPARK_YELLOW = "#fff3a0"

local function placed(options, defaultName)
  return {
    name = options.name or defaultName,
    position = options.position,
    rotation = options.rotation,
    scale = options.scale,
    active = options.active,
  }
end

-- An object with a particle system for each layer, back to front. The first is on the object itself.
local function effect(defaultName, options, layers)
  local object = placed(options, defaultName)
  layers[1].destroyWhenDone = options.destroyWhenDone
  for index, layer in ipairs(layers) do
    layer.sortingLayer = options.sortingLayer or "Effects"
    layer.sortingOrder = (options.sortingOrder or 0) + index - 1
    layer.playOnAwake = options.playOnAwake
    layer.realTime = options.realTime
    object[index] = index == 1 and ParticleSystem(layer) or { name = "Layer" .. index, ParticleSystem(layer) }
  end
  return object
end

local function times(factor, range)
  return { range[1] * factor, range[2] * factor }
end

-- The layers of an explosion, `k` times as wide and `t` times as long as a medium one.
local function blastLayers(k, t, puffs, color)
  local sparkSize = math.sqrt(k)
  return {
    { sprites = { "fx/fire-glow" }, burst = 1, size = 1.9 * k, startLifetime = 0.36 * t,
      sizeOverLife = { 0.6, 1, 1, 0.9 }, colorOverLife = { SOLID, SOLID, GONE } },
    { sprites = { "fx/ring" }, burst = 1, size = 1.25 * k, startLifetime = 0.36 * t, rotation = ANY_ANGLE,
      sizeOverLife = { 0.25, 0.68, 0.88, 1 }, colorOverLife = { SOLID, { 1, 1, 1, 0.6 }, GONE } },
    { sprites = SMOKE, burst = puffs + 1, evenly = true, delay = 0.03 * t, radius = times(k, { 0.9, 1.4 }),
      speed = times(k / t, { 6, 12 }), drag = 8 / t, gravity = { 0, 3 * k }, size = times(k, { 0.75, 1.25 }),
      startLifetime = times(t, { 0.42, 0.75 }), rotation = { -25, 25 }, spin = { -50, 50 },
      sizeOverLife = { 0.55, 1, 1, 0.9, 0.65, 0 }, colorOverLife = FADE_LATE },
    { sprites = SMOKE, burst = puffs, delay = 0.12 * t, radius = times(k, { 0, 0.9 }), speed = times(k / t, { 1, 4 }),
      drag = 3 / t, gravity = { 0, 3 * k }, size = times(k, { 0.6, 1.15 }), startLifetime = times(t, { 0.5, 0.8 }),
      rotation = { -25, 25 }, spin = { -50, 50 }, sizeOverLife = { 0.6, 1, 1, 0.8, 0.3 }, colorOverLife = FADE_LATE },
    { sprites = { "fx/spikes" }, burst = 1, size = 1.1 * k, startLifetime = 0.26 * t, rotation = ANY_ANGLE,
      sizeOverLife = { 0.45, 0.95, 1, 0.85, 0.3 } },
    { sprites = FIRE, burst = puffs, evenly = true, radius = times(k, { 0.2, 0.6 }), speed = times(k / t, { 5, 10 }),
      drag = 9 / t, size = times(k, { 0.85, 1.15 }), startLifetime = times(t, { 0.34, 0.5 }), rotation = { -25, 25 },
      spin = { -60, 60 }, sizeOverLife = { 0.5, 1, 1, 0.75, 0 },
      colorOverLife = { SOLID, SOLID, SOLID, { 1, 0.6, 0.5 } } },
    { sprites = { "fx/core" }, burst = 1, size = 1.25 * k, startLifetime = 0.4 * t, rotation = ANY_ANGLE,
      sizeOverLife = { 0.7, 1, 0.95, 0.6, 0 } },
    { sprites = { "fx/flash" }, burst = 1, size = 1.8 * k, startLifetime = 0.22 * t, rotation = ANY_ANGLE,
      sizeOverLife = { 1, 0.75, 0.6, 0.5, 0 } },
    { sprites = { "fx/spark" }, burst = puffs + 2, color = SPARK_YELLOW, alignToVelocity = true, radius = k,
      speed = times(k / t, { 14, 26 }), drag = 5 / t, size = times(sparkSize, { 0.6, 0.95 }),
      startLifetime = times(t, { 0.25, 0.45 }), sizeOverLife = { 1, 0.9, 0 } },
    { sprites = { "fx/plate" }, burst = puffs // 3, color = color or "#4c8cf4", evenly = true, radius = k,
      speed = times(k / t, { 11, 17 }), drag = 3 / t, size = times(sparkSize, { 0.7, 1.1 }),
      startLifetime = times(t, { 0.6, 0.85 }), rotation = ANY_ANGLE, spin = { -600, 600 },
      sizeOverLife = { 1, 1, 0.8, 0.55, 0 } },
    { sprites = { "fx/plank", "fx/nut", "fx/shard" }, burst = puffs // 2, radius = k,
      speed = times(k / t, { 9, 19 }), drag = 3 / t, size = times(sparkSize, { 0.65, 1 }),
      startLifetime = times(t, { 0.55, 0.85 }), rotation = ANY_ANGLE, spin = { -700, 700 },
      sizeOverLife = { 1, 1, 0.8, 0.55, 0 } },
  }
end

-- Width, length and number of puffs. A medium one is about 7 units across and lasts 0.9 s.
local BLASTS = {
  tiny = { 0.32, 0.6, 4 },
  small = { 0.6, 0.8, 5 },
  medium = { 1, 1, 6 },
  large = { 1.5, 1.25, 8 },
  huge = { 2.5, 1.7, 10 },
}

-- `size` is "tiny", "small", "medium" (the default), "large" or "huge".
function fx.explosion(options)
  options = options or {}
  local blast = assert(BLASTS[options.size or "medium"], "expected an explosion's size")
  return effect("Explosion", options, blastLayers(blast[1], blast[2], blast[3], options.color))
end

-- Blasts all over `area` ({width, height}) for as long as it plays.
function fx.chainExplosions(options)
  options = options or {}
  local area = options.area or { 12, 8 }
  local density = math.sqrt(area[1] * area[2]) / 10
  local layers = {
    { sprites = SMOKE, rate = 16, speed = { 1, 3 }, gravity = { 0, 2 }, size = { 1, 1.9 }, startLifetime = { 0.7, 1 },
      rotation = { -25, 25 }, spin = { -40, 40 }, sizeOverLife = { 0.3, 1, 1, 0.8, 0 }, colorOverLife = FADE_LATE },
    { sprites = { "fx/fire-glow" }, rate = 5, size = { 1.4, 2 }, startLifetime = 0.3, colorOverLife = FADE_OUT },
    { sprites = { "fx/spikes" }, rate = 7, size = { 0.6, 1.1 }, startLifetime = 0.24, rotation = ANY_ANGLE,
      sizeOverLife = { 0.4, 1, 0.9, 0.2 } },
    { sprites = { "fx/fire-1", "fx/fire-2", "fx/core" }, rate = 30, speed = { 1, 4 }, drag = 3, size = { 0.9, 1.9 },
      startLifetime = { 0.3, 0.5 }, rotation = { -25, 25 }, sizeOverLife = { 0.3, 1, 1, 0.7, 0 } },
    { sprites = { "fx/flash" }, rate = 8, size = { 1.2, 2 }, startLifetime = 0.14, rotation = ANY_ANGLE,
      sizeOverLife = { 1, 0.7, 0 } },
    { sprites = { "fx/spark" }, rate = 26, color = SPARK_YELLOW, alignToVelocity = true, speed = { 14, 26 }, drag = 4,
      size = { 0.6, 1 }, startLifetime = { 0.25, 0.45 }, sizeOverLife = { 1, 0.9, 0 } },
    { sprites = { "fx/plank", "fx/nut", "fx/shard" }, rate = 9, speed = { 10, 20 }, drag = 2, size = { 0.8, 1.3 },
      startLifetime = { 0.6, 0.9 }, rotation = ANY_ANGLE, spin = { -600, 600 }, sizeOverLife = { 1, 1, 0.7, 0 } },
  }
  for _, layer in ipairs(layers) do
    layer.loop, layer.box, layer.rate = true, area, layer.rate * density
  end
  return effect("Explosions", options, layers)
end

function fx.hitSparks(options)
  options = options or {}
  local color = options.color or SPARK_YELLOW
  return effect("HitSparks", options, {
    { sprites = { "fx/glow" }, burst = 1, color = color, additive = true, size = 0.6, startLifetime = 0.16,
      colorOverLife = FADE_OUT },
    { sprites = { "fx/spark" }, burst = 5, color = color, alignToVelocity = true, radius = 0.2, speed = { 9, 17 },
      drag = 8, size = { 0.5, 0.8 }, startLifetime = { 0.14, 0.26 }, sizeOverLife = { 1, 0.8, 0 } },
    { sprites = { "fx/flash" }, burst = 1, size = 0.65, startLifetime = 0.11, rotation = ANY_ANGLE,
      sizeOverLife = { 1, 0.8, 0 } },
  })
end

-- Puffs left behind, pushed toward the object's -y. They are pale, unless `dark`.
local function smokeLayer(options)
  return {
    sprites = options.dark and SMOKE or { "fx/steam" }, color = options.color, loop = true, rate = options.rate or 26,
    worldSpace = true, direction = -90, spread = 50, speed = { 1, 2.5 }, radius = { 0, 0.2 }, size = { 0.38, 0.55 },
    startLifetime = { 0.45, 0.7 }, rotation = { -40, 40 }, spin = { -60, 60 }, sizeOverLife = { 0.45, 1, 0.9, 0.3 },
    colorOverLife = { { 1, 1, 1, 0.9 }, { 1, 1, 1, 0.7 }, GONE },
  }
end

function fx.smokeTrail(options)
  options = options or {}
  return effect("SmokeTrail", options, { smokeLayer(options) })
end

function fx.fireTrail(options)
  options = options or {}
  return effect("FireTrail", options, {
    smokeLayer { dark = true, rate = 18 },
    { sprites = { "fx/fire-1", "fx/fire-2", "fx/core" }, color = options.color, loop = true, rate = 45,
      worldSpace = true, direction = -90, spread = 40, speed = { 1, 3 }, radius = { 0, 0.2 }, size = { 0.4, 0.6 },
      startLifetime = { 0.18, 0.32 }, rotation = ANY_ANGLE, sizeOverLife = { 1, 0.75, 0 } },
  })
end

-- A fire about 2 units wide that burns on.
function fx.wreckFire(options)
  options = options or {}
  return effect("WreckFire", options, {
    { sprites = SMOKE, loop = true, rate = 6, direction = 70, spread = 35, radius = 0.6, speed = { 2, 3 },
      size = { 0.55, 0.8 }, startLifetime = { 1, 1.4 }, rotation = { -25, 25 }, spin = { -40, 40 },
      sizeOverLife = { 0.4, 0.9, 1, 1 }, colorOverLife = { SOLID, { 1, 1, 1, 0.7 }, GONE } },
    { sprites = { "fx/fire-glow" }, loop = true, rate = 4, size = { 0.6, 0.8 }, startLifetime = 0.5,
      colorOverLife = { GONE, { 1, 1, 1, 0.8 }, GONE } },
    { sprites = { "fx/flame" }, loop = true, rate = 13, box = { 1.1, 0.5 }, spread = 20, speed = { 0.8, 2 },
      size = { 0.7, 1.15 }, startLifetime = { 0.35, 0.55 }, rotation = { -12, 12 }, sizeOverLife = { 0.4, 1, 0.8, 0 } },
    { sprites = { "fx/dot" }, color = "#ffc926", loop = true, rate = 4, spread = 70, speed = { 2.5, 5 },
      size = { 0.25, 0.45 }, startLifetime = { 0.5, 0.8 }, sizeOverLife = { 1, 1, 0 } },
  })
end

function fx.splash(options)
  options = options or {}
  local color = options.color or "#dcf6ff"
  return effect("Splash", options, {
    { sprites = { "fx/shockwave" }, burst = 1, color = color, size = 1.6, startLifetime = 0.7,
      sizeOverLife = { 0.2, 0.65, 0.88, 1 }, colorOverLife = FADE_OUT },
    { sprites = { "fx/steam" }, burst = 7, color = color, evenly = true, radius = 0.5, speed = { 4, 7 }, drag = 5,
      size = { 0.55, 0.85 }, startLifetime = { 0.4, 0.6 }, sizeOverLife = { 0.6, 1, 0.8, 0 } },
    { sprites = { "fx/dot" }, burst = 12, color = color, speed = { 6, 13 }, drag = 3, size = { 0.4, 0.9 },
      startLifetime = { 0.35, 0.6 }, sizeOverLife = { 1, 1, 0 } },
  })
end

-- Twinkles within `radius`, or over `area`, for as long as it plays.
function fx.sparkles(options)
  options = options or {}
  return effect("Sparkles", options, {
    { sprites = { "fx/twinkle" }, color = options.color, loop = true, rate = options.rate or 5, box = options.area,
      radius = options.area and 0 or times(options.radius or 1.5, { 0.4, 1 }), size = { 0.5, 1 },
      startLifetime = { 0.4, 0.6 }, spin = { -90, 90 }, sizeOverLife = { 0, 1, 0.6, 0 } },
  })
end

function fx.sparkleBurst(options)
  options = options or {}
  local color = options.color or "#ffe45c"
  return effect("SparkleBurst", options, {
    { sprites = { "fx/glow" }, burst = 1, color = color, additive = true, size = 0.9, startLifetime = 0.25,
      colorOverLife = FADE_OUT },
    { sprites = { "fx/twinkle" }, burst = 8, evenly = true, radius = 0.3, speed = { 6, 12 }, drag = 5,
      size = { 0.6, 1.1 }, startLifetime = { 0.35, 0.55 }, spin = { -180, 180 }, color = color,
      sizeOverLife = { 0.6, 1, 0.7, 0 } },
    { sprites = { "fx/twinkle" }, burst = 1, size = 2, startLifetime = 0.22, sizeOverLife = { 0.5, 1, 0 } },
  })
end

local SOFT_SPRITE_RADIUS = 2.25 -- units, of the glow and the shockwave

-- A wave that spreads to `radius` in `seconds`; again and again with `loop`.
function fx.ring(options)
  options = options or {}
  local seconds = options.seconds or 0.5
  return effect("Ring", options, {
    { sprites = { "fx/shockwave" }, burst = 1, color = options.color, loop = options.loop, duration = seconds,
      size = (options.radius or 4) / SOFT_SPRITE_RADIUS, startLifetime = seconds,
      sizeOverLife = { 0.1, 0.6, 0.86, 1 }, colorOverLife = { SOLID, SOLID, GONE } },
  })
end

-- A steady pool of light of some `radius`: a plain sprite, which a clip can animate.
function fx.glow(options)
  options = options or {}
  local object = placed(options, "Glow")
  local width = 2 * (options.radius or SOFT_SPRITE_RADIUS)
  object[1] = SpriteRenderer {
    sprite = "fx/glow", drawMode = "Sliced", size = width, color = options.color, additive = true,
    sortingLayer = options.sortingLayer or "Effects", sortingOrder = options.sortingOrder,
  }
  return object
end

return fx
