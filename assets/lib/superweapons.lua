-- The hero's four super weapons, each inactive until his controller switches it on.
local fx = require "fx"

local superweapons = {}

local CYAN = "#5ce6ff"

local function sprite(name, order, more)
  more = more or {}
  more.sprite, more.sortingLayer, more.sortingOrder = "weapons/" .. name, "HeroShots", order
  return SpriteRenderer(more)
end

local function playing(clip)
  return ClipPlayer { autoplay = true, clips = { Run = clip } }
end

local function laser()
  local LENGTH, WIDTH = 48, 4.2
  return {
    name = "SuperLaser", layer = "HeroWeapon", position = { 0, 2.4 }, active = false,
    {
      name = "AnimationHolder",
      ClipPlayer {
        clips = {
          LaserLaunch = {
            { "Beam", "scale.x", { 0, 0 }, { 0.2, 0.12 }, { 0.45, 1, "OutBack" } },
            { "Beam", "BoxCollider.enabled", { 0, false }, { 0.2, true } },
            { "Flare", "scale", { 0, 0 }, { 0.3, 1, "OutBack" } },
          },
        },
      },
      {
        name = "Beam", tag = "Laser", position = { 0, LENGTH / 2 },
        BoxCollider { size = { 3, LENGTH }, enabled = false },
        sprite("beam", 10, { drawMode = "Tiled", size = { WIDTH, LENGTH } }),
        playing {
          wrap = "Loop",
          { ".", "SpriteRenderer.flipX", frames = { false, true }, fps = 20 },
          { ".", "SpriteRenderer.flipY", frames = { false, true }, fps = 10 },
        },
      },
      { name = "Flare", sprite("flare", 11), playing { wrap = "Loop", { ".", "rotation", { 0, 0 }, { 0.5, 360 } } } },
    },
  }
end

local function tesla()
  local jumps = { ".", "rotation" }
  for step = 0, 12 do table.insert(jumps, { step / 20, step * 137, "Step" }) end
  return {
    name = "SuperTesla", tag = "Tesla", layer = "HeroWeapon", active = false,
    CircleCollider { radius = 11 },
    playing { { ".", "scale", { 0, 0.1 }, { 0.3, 1, "OutBack" }, { 3, 1 }, { 3.25, 0.1, "InQuad" } } },
    { name = "Field", sprite("field", 10), playing { wrap = "Loop", { ".", "rotation", { 0, 0 }, { 2, -360 } } } },
    { name = "Bolts", sprite("bolts", 11), playing { wrap = "Loop", jumps } },
  }
end

local function blades()
  local weapon = {
    name = "SuperBlades", layer = "HeroWeapon", active = false,
    Blades { speedOfRotation = 280, diameterOfRotation = 6 },
  }
  for index = 1, 4 do
    table.insert(weapon, {
      name = "Blade" .. index, tag = "Blades",
      CircleCollider { radius = 2 }, sprite("blade", 10),
      ClipPlayer { clips = { Spin = { wrap = "Loop", { ".", "rotation", { 0, 0 }, { 0.45, 360 } } } } },
    })
  end
  return weapon
end

--- The three that are carried by the plane.
function superweapons.carried()
  return { laser(), tesla(), blades() }
end

--- The bomb's blast, which stays where it is set off and sweeps the whole view.
function superweapons.bomb()
  local RADIUS = 8.4 -- as drawn
  return {
    name = "SuperBomb", active = false,
    playing {
      { "Wave", "scale", { 0, 0.1 }, { 1.1, 5.6, "OutSine" } },
      { "Wave", "SpriteRenderer.color.a", { 0.5, 1 }, { 1.1, 0 } },
    },
    { name = "Wave", tag = "Bomb", layer = "BombField", Bomb {}, CircleCollider { radius = RADIUS }, sprite("blast-wave", 10) },
    fx.ring { radius = 14, seconds = 0.4, color = CYAN },
    fx.sparkleBurst { scale = 3, color = CYAN },
  }
end

--- For the stage's camera: the shake of a great blast.
function superweapons.shake()
  local track = { ".", "position", { 0, { 0, 0 } } }
  for step = 1, 12 do
    local reach = 0.8 * (1 - step / 12)
    table.insert(track, { step * 0.05, { reach * math.cos(step * 2.4), reach * math.sin(step * 2.4) } })
  end
  return ClipPlayer { clips = { Shake = { track } } }
end

--- The fields that tie a controller to them.
function superweapons.wired()
  return { weaponLaser = "#SuperLaser", weaponTesla = "#SuperTesla", weaponBlades = "#SuperBlades", weaponBomb = "#SuperBomb" }
end

return superweapons
