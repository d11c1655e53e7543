-- What all enemies are made of: sprites, small looping motions, a body that takes hits, and a death.
local fx = require "fx"

local parts = {}

parts.DEATH_SECONDS = 1 -- until an explosion has cleared

--- A sprite of the enemies' atlas; `options` are further fields of its renderer.
function parts.sprite(id, options)
  local fields = { sprite = "enemies/" .. id }
  for key, value in pairs(options or {}) do fields[key] = value end
  return SpriteRenderer(fields)
end

--- Adds the items of some lists to `list`.
function parts.append(list, ...)
  for index = 1, select("#", ...) do
    for _, item in ipairs(select(index, ...) or {}) do list[#list + 1] = item end
  end
  return list
end

--- A player that repeats a clip for as long as its object is active.
function parts.loop(clip)
  clip.wrap = "Loop"
  return ClipPlayer { autoplay = true, clips = { Loop = clip } }
end

--- Turns its object once in `seconds`; a negative time turns it clockwise.
function parts.spin(seconds)
  return parts.loop { { ".", "rotation", { 0, 0 }, { math.abs(seconds), seconds > 0 and 360 or -360 } } }
end

--- Makes a flame or a spark jump between its own size and another.
function parts.flicker(scale)
  return parts.loop { { ".", "scale", { 0, 1 }, { 0.05, scale }, { 0.12, 1 } } }
end

--- A track that has the object at `path` active during each of the spans {from, to}; the last may be open-ended.
function parts.activeDuring(path, spans)
  local track = { path, "active", { 0, false } }
  for _, span in ipairs(spans) do
    parts.append(track, { { span[1], true }, span[2] and { span[2], false } })
  end
  return track
end

function parts.airscrew(x, y)
  return {
    name = "Airscrew", position = { x, y }, parts.sprite("airscrew", { sortingOrder = 1 }),
    parts.loop { { ".", "SpriteRenderer.flipX", frames = { false, true }, fps = 20 } },
  }
end

function parts.exhaust(x, y, scale)
  return {
    name = "Exhaust", position = { x, y }, scale = scale,
    { name = "Flame", parts.sprite("exhaust", { sortingOrder = -1 }), parts.flicker { 0.85, 1.3 } },
  }
end

function parts.hitFlash(art, sortingLayer)
  local look = { enabled = false, sortingLayer = sortingLayer, sortingOrder = 4, color = { 1, 1, 1, 0.8 } }
  return { name = "EnemyHIT", parts.sprite(art .. "-hit", look) }
end

--- The component that makes a body an enemy of a variant, such as "AirBasic13CikCak" or "TankMobile".
function parts.enemy(family, variant, armed, class)
  return (class or Enemy) { TypeOfEnemy = family, [family .. "Reference"] = variant, HasGun = armed }
end

--- The body of an aircraft, around its `enemy` component. The code finds its children by place: `guns` (or else
--- `details`), the hit flash, the shadow, and then what it has in its `load`.
function parts.body(enemy, craft)
  local details = { name = "Details", craft.details }
  local shadow = parts.sprite((craft.shadow or craft.art) .. "-shadow", { sortingLayer = "Shadows" })
  return {
    name = craft.name or "EnemiePlane", tag = craft.tag or "Enemy", layer = "EnemyPlane",
    parts.sprite(craft.sprite or craft.art), craft.collider or CircleCollider { radius = craft.radius }, enemy,
    craft.components,
    craft.guns or details,
    parts.hitFlash(craft.art),
    { name = "Shadow", scale = 0.8, shadow, EnemyShadow {} },
    craft.load,
    craft.guns and details,
  }
end

--- Waits beside a body for its death.
function parts.explosion(size, debris)
  return fx.explosion { size = size, color = debris, active = false }
end

--- The clip that swaps a body for its explosion, with any further `tracks` and `events`.
function parts.death(bodyName, events, tracks)
  local clip = { { bodyName, "active", { 0, false } }, { "Explosion", "active", { 0, true } }, events = events }
  return parts.append(clip, tracks)
end

return parts
