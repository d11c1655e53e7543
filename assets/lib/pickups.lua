-- What enemies drop for the hero to collect.
local pickups = {}

local function sprite(name, order, enabled)
  return SpriteRenderer { sprite = "hero/" .. name, sortingLayer = "Pickups", sortingOrder = order, enabled = enabled }
end

-- A glint that flares and dies, on the tracks that `flare` gives.
local glint = { name = "Glint", sprite("glint", 3, false) }

local function flare(size)
  return { "Glint", "SpriteRenderer.enabled", { 0, true }, { 0.35, false } },
    { "Glint", "scale", { 0, 0.4 * size }, { 0.1, size, "OutQuad" }, { 0.35, 0, "InQuad" } },
    { "Glint", "rotation", { 0, 0 }, { 0.35, 90 } }
end

-- A star whose collider carries `destroyer`. The magnet moves "AnimationHolder", so no clip may.
function pickups.star(destroyer)
  return {
    name = "StarHolder", layer = "Pickup",
    {
      name = "AnimationHolder",
      StarIdle {},
      ClipPlayer {
        default = "StarAppear", autoplay = true,
        clips = {
          StarAppear = {
            { "Star", "scale", { 0, 0.2 }, { 0.35, 0.9, "OutBack" } },
            { "Star", "position", { 0, { 0, -2 } }, { 0.45, { 0, 0 }, "OutCubic" } },
            { "Star", "rotation", { 0, -200 }, { 0.45, -14, "OutCubic" } },
            events = { { 0.45, "PlayIdle" } },
          },
          StarIdle = {
            wrap = "PingPong",
            { "Star", "scale", { 0, 0.9 }, { 0.6, 1.02, "InOutSine" } },
            { "Star", "rotation", { 0, -14 }, { 0.6, 14, "InOutSine" } },
          },
          StarColect = { { "Star", "scale", { 0, 1 }, { 0.06, 1.35 }, { 0.2, 0, "InQuad" } }, flare(1.5) },
        },
      },
      { name = "Star", tag = "Star", destroyer, sprite("star-pickup", 0), CircleCollider { radius = 1.5 } },
      glint,
    },
  }
end

-- The hero knows a power-up by its name. Like a star, it is removed once it has been left behind.
function pickups.powerUp(kind, picture)
  return {
    name = "PowerUp_" .. kind, layer = "Pickup",
    CircleCollider { radius = 1.9 },
    {
      name = "AnimationHolder",
      sprite("rays", 1),
      ClipPlayer {
        default = "PowerUpArrival",
        clips = {
          PowerUpArrival = { { ".", "scale", { 0, 0.1 }, { 0.4, 1, "OutBack" } } },
          PowerUpIdle = {
            wrap = "PingPong",
            { ".", "rotation", { 0, 0 }, { 1.2, 40, "InOutSine" } },
            { "Badge", "rotation", { 0, 0 }, { 1.2, -40, "InOutSine" } },
            { "Badge", "scale", { 0, 1 }, { 0.6, 1.1, "InOutSine" }, { 1.2, 1, "InOutSine" } },
          },
          PowerUpCollect = {
            { ".", "scale", { 0, 1 }, { 0.35, 1.9, "OutCubic" } },
            { ".", "SpriteRenderer.color.a", { 0, 1 }, { 0.35, 0 } },
            { "Badge", "SpriteRenderer.color.a", { 0.05, 1 }, { 0.3, 0 } },
            flare(1.6),
          },
        },
      },
      { name = "Badge", sprite("power-up-" .. picture, 2), StarDestroyer {} },
      glint,
    },
  }
end

return pickups
