-- What the skills and the bought bullets are made of. Everything is drawn below the enemies' shots, which stay readable.
local parts = {}

local FADE = { { 1, 1, 1, 1 }, { 1, 1, 1, 0.8 }, { 1, 1, 1, 0 } }

function parts.sprite(name, order, more)
  more = more or {}
  return SpriteRenderer {
    sprite = "skills/" .. name, sortingLayer = "HeroShots", sortingOrder = order or 2,
    color = more.color, additive = more.additive, drawMode = more.drawMode, size = more.size,
  }
end

function parts.particles(fields)
  for index, name in ipairs(fields.sprites) do fields.sprites[index] = "skills/" .. name end
  fields.sortingLayer = "HeroShots"
  fields.sortingOrder = fields.sortingOrder or 1
  fields.colorOverLife = fields.colorOverLife or FADE
  return ParticleSystem(fields)
end

function parts.loop(tracks)
  tracks.wrap = tracks.wrap or "Loop"
  return ClipPlayer { autoplay = true, clips = { Loop = tracks } }
end

function parts.spin(path, seconds)
  return parts.loop { { path, "rotation", { 0, 0 }, { math.abs(seconds), seconds > 0 and 360 or -360 } } }
end

-- A flash of `color`, and small copies of `sprite` flying apart. A BulletEffect takes it as its first child.
function parts.burst(sprite, color, size)
  return {
    name = "Hit", active = false,
    parts.particles {
      sprites = { sprite }, burst = 5, evenly = true, speed = { 7, 13 }, drag = 5, size = { 0.3 * size, 0.5 * size },
      startLifetime = { 0.3, 0.45 }, rotation = { 0, 360 }, spin = { -400, 400 }, sizeOverLife = { 1, 0.9, 0.3 }, sortingOrder = 4,
    },
    { name = "Flash", parts.particles {
      sprites = { "glow" }, burst = 1, color = color, additive = true, size = 2.2, startLifetime = 0.2, sortingOrder = 3,
    } },
  }
end

function parts.trail(sprite, color, size, rate)
  return { name = "Trail", parts.particles {
    sprites = { sprite }, color = color, loop = true, rate = rate or 40, worldSpace = true, radius = { 0, 0.3 * size },
    speed = { 0, 1.5 }, size = { 0.5 * size, 0.8 * size }, startLifetime = { 0.2, 0.35 }, sizeOverLife = { 1, 0.2 },
  } }
end

-- A streak of light behind a thing that flies nose first. Its size is in world units.
function parts.tail(color, width, length)
  return { name = "Tail", scale = { width / 0.6, length / 3.5 }, parts.sprite("tail", 1, { color = color }) }
end

-- A long wake of `sprites`, which hang in the air for `seconds`.
function parts.wake(sprites, size, rate, seconds, scatter)
  return { name = "Wake", parts.particles {
    sprites = sprites, loop = true, rate = rate, worldSpace = true, radius = { 0, scatter or 0.2 }, speed = { 0, 1.5 },
    size = { 0.6 * size, size }, startLifetime = { 0.7 * seconds, seconds }, rotation = { 0, 360 }, spin = { -200, 200 },
    sizeOverLife = { 0.7, 1, 0.7, 0.2 },
  } }
end

function parts.glow(color, size)
  return { name = "Glow", scale = size, parts.sprite("glow", 0, { color = color .. "90", additive = true }) }
end

return parts
