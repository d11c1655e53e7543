-- Zezuze's plane, and the bomb that nobody outflies.
local fx = require "fx"
local kit = require "boss.kit"
local plane = require "boss.plane"

-- It noses into view and waits there until it is let go on. It then hovers through the talk.
local ARRIVAL = {
  {
    ".", "position.y", { 0, 27 }, { 3.5, 5, "OutCubic" }, { 3.6, 5 }, { 7.5, 0, "InOutSine" },
    { 10.75, 0.7, "InOutSine" }, { 14, 0, "InOutSine" }, { 17.25, 0.7, "InOutSine" }, { 20.5, 0, "InOutSine" },
  },
  events = { { 0, "BossPlaneArrival" }, { 3.5, "TemporarilyStop" }, { 5, "BossPlaneMovement" } },
}

local FUSE = 1.9 -- seconds from the launch to the blast
local GROUND_ZERO = { 0, -14 }
local BLAST_RADIUS = 45 -- reaches every corner of the stage

local function sprite(name, layer, order, color)
  return SpriteRenderer { sprite = name, sortingLayer = layer, sortingOrder = order, color = color }
end

local function cloud()
  return {
    name = "BombCloud", position = GROUND_ZERO, active = false,
    { name = "Blast", tag = "SecretWeapon", layer = "EnemyBullet", scale = 0.05, CircleCollider { radius = BLAST_RADIUS } },
    { name = "Flash", scale = 2 * BLAST_RADIUS, SpriteRenderer { sprite = "ui/white", drawMode = "Sliced", size = 1, sortingLayer = "Overlay" } },
    { name = "Fireball", sprite("tutorial/fireball", "EnemyShots", 2) },
    fx.ring { radius = BLAST_RADIUS, seconds = 0.9, color = "#ff8ad0" },
    ClipPlayer {
      autoplay = true,
      clips = {
        Spread = {
          { "Blast", "scale", { 0, 0.05 }, { 0.5, 1 } },
          { "Flash", "SpriteRenderer.color.a", { 0, 0.95 }, { 0.6, 0, "OutQuad" } },
          { "Flash", "active", { 0, true }, { 0.6, false } },
          { "Fireball", "scale", { 0, 0.2 }, { 0.7, 1.7, "OutCubic" }, { 2.6, 2.2 } },
          { "Fireball", "rotation", { 0, -12 }, { 2.6, 6, "OutSine" } },
          { "Fireball", "SpriteRenderer.color.a", { 1.5, 1 }, { 2.6, 0 } },
          { "Fireball", "active", { 0, true }, { 2.6, false } },
          { "Echoes", "active", { 0, true }, { 3, false } },
        },
      },
    },
    { name = "Echoes", scale = 1.5, fx.chainExplosions { area = { 17, 22 } } },
  }
end

local function secretWeapon()
  local launch = {
    { "Weapon", "position", { 0, { 0, -6 } }, { FUSE, GROUND_ZERO, "OutSine" } },
    { "Weapon", "scale", { 0, 0.1 }, { 0.7, 0.8, "OutBack" }, { FUSE - 0.3, 1 }, { FUSE, 1.35, "InBack" } },
    { "Weapon/Bomb", "rotation", { 0, -160 }, { 0.9, 10, "OutQuad" }, { 1.3, -8 }, { 1.6, 8 }, { FUSE, -6 } },
    events = { { 0, "LaunchingBomb" }, { FUSE, "BombExplode" } },
  }
  return {
    name = "SecretWeapon", active = false,
    Tut_BossReady {},
    ClipPlayer { autoplay = true, clips = { Launch = launch } },
    {
      name = "Weapon",
      fx.ring { radius = 11, seconds = 0.45, loop = true, color = "#ff1f7a" },
      { name = "Bomb", sprite("tutorial/bomb", "EnemyShots", 1) },
    },
    cloud(),
  }
end

return kit.with(plane.template(2, {
  name = "BossPlaneHOLDER_Ultimate", paint = "#5a5478", weapon = "1_Waves", pilotSprite = "boss-guns/pilot-zezuze",
  bullet = Tut_SmallWingTurretBullet, arrivalName = "Tut_BossPlaneArrival", arrival = ARRIVAL, laserSeconds = 0.55,
  classes = {
    BossPlane = Tut_BossPlane, BossReady = Tut_BossReady, SmallWingTurret = Tut_SmallWingTurret, TailGun = Tut_TailGun,
    WingTurret = Tut_WingTurret, WingLaserGun = Tut_WingLaserGun, MainGun = Tut_MainGun,
  },
  -- A newcomer is to outlive its guns and meet the bomb. To shoot it down in time takes guns from the hangar.
  body = {
    bossSecretWeapon = "SecretWeapon", smallWingTurretHealth = 3400, tailGunHealth = 100, wingTurretLargeHealth = 2000,
    wingLaserGunSmallHealth = 1500, mainGunHealth = 4000,
  },
}), { secretWeapon() })
