-- Tanks, turrets, catapults and ships. Each function gives one unit, asleep at a spot until its group wakes it.
local fx = require "fx"
local parts = require "enemies.parts"

local ground = {}

local STATIC, MOBILE = "GroundAndWaterStatic", "GroundAndWaterMobile"
local WRECK_SECONDS = 14 -- longer than it takes to scroll by
local DRIVE, DRIVE_SECONDS = 3, 12 -- units to either side of the spot

local function sprite(id, order, color)
  return parts.sprite(id, { sortingLayer = "GroundUnits", sortingOrder = order, color = color })
end

-- A gun aims by its local rotation, so its mount undoes the body's heading.
local function gun(look)
  return {
    name = "Mount", rotation = -(look.heading or 0),
    { name = "Gun", sprite(look.art .. "-gun", 1), TargetPlane {} },
  }
end

local death = parts.death("Body", { { WRECK_SECONDS, "DeleteThisObject" } }, {
  { "Wreck", "active", { 0, true } },
  { "Wreck", "SpriteRenderer.color.a", { WRECK_SECONDS - 1, 1 }, { WRECK_SECONDS, 0 } },
  { "Wreck/WreckFire", "scale", { 2, 0.8 }, { 3.5, 0 } },
  { "Wreck/WreckFire", "active", { 0, true }, { 3.5, false } },
})
local wreckFire = fx.wreckFire { sortingLayer = "GroundUnits", sortingOrder = 10 }

-- A unit with a `work` clip runs it while its `mark` on the ground is in view.
local function unit(spot, look)
  return {
    name = look.variant, position = spot, active = false,
    look.work and { look.mark, EnemyInstance {} } or false,
    {
      name = "AnimationHolder", position = look.start, EnemyDeleteEvent {},
      ClipPlayer { default = look.work and "Work", clips = { Work = look.work, Death = death } },
      {
        name = "Body", tag = "Enemy", layer = "EnemyGround", rotation = look.heading,
        sprite(look.art, 0), look.collider or CircleCollider { radius = 1.5 },
        parts.enemy(look.family, look.variant, true), parts.hitFlash(look.art, "GroundUnits"),
        look.arm or gun(look), look.wake,
      },
      parts.explosion("medium", look.debris),
      {
        name = "Wreck", active = false, rotation = look.heading, sprite(look.art .. "-wreck", -1),
        { name = "WreckFire", rotation = -(look.heading or 0), wreckFire }, look.sinks and fx.splash {},
      },
    },
  }
end

-- Sets a look driving across its spot, toward the middle of the stage.
local function driving(spot, look)
  local way = spot[1] > 0 and -1 or 1
  look.family, look.heading, look.start = MOBILE, 90 * way, { -DRIVE * way, 0 }
  look.work = { { ".", "position", { 0, look.start }, { DRIVE_SECONDS, { DRIVE * way, 0 } } } }
  return unit(spot, look)
end

function ground.turret(spot)
  return unit(spot, { family = STATIC, variant = "Turret1", art = "turret", debris = "#ff8a1c" })
end

function ground.tower(spot)
  return unit(spot, { family = STATIC, variant = "Turret2", art = "tower", debris = "#a3b1cc" })
end

function ground.tank(spot)
  return unit(spot, {
    family = STATIC, variant = "TankStatic", art = "tank", debris = "#3578f0",
    heading = spot[1] > 0 and -20 or 20,
  })
end

function ground.catapult(spot)
  local SHOT_TO_SHOT = 1.78 -- seconds: the arm keeps time with the enemy's fire
  return unit(spot, {
    family = STATIC, variant = "Catapult", art = "catapult", debris = "#b0733c",
    mark = sprite("catapult-hit", -2, { 0.14, 0.08, 0.18, 0.1 }),
    arm = {
      TargetPlane { speedOfRotation = 0.4 }, -- the whole frame turns
      { name = "Arm", position = { 0, -0.35 }, sprite("catapult-arm", 1) },
    },
    work = {
      wrap = "Loop",
      { "Body/Arm", "scale.y", { 0, -0.7 }, { 1, 1, "InOutSine" }, { SHOT_TO_SHOT - 0.12, 1 }, { SHOT_TO_SHOT, -0.7 } },
    },
  })
end

function ground.wagon(spot)
  return driving(spot, {
    variant = "TankMobile", art = "war-wagon", debris = "#ff8a1c", mark = sprite("ruts", -2),
  })
end

function ground.ship(spot)
  return driving(spot, {
    variant = "ShipMobile", art = "ship", debris = "#b0733c", mark = sprite("ripples", -2), sinks = true,
    collider = BoxCollider { size = { 2.4, 5 } },
    wake = { name = "Wake", sprite("ship-wake", -1) },
  })
end

return ground
