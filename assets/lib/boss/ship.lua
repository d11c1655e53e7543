-- The ship boss.
local fx = require "fx"
local kit = require "boss.kit"

local ship = {}

local at, with = kit.at, kit.with
local HULL = kit.HULL
local OPEN_WATER = 2

local LEVELS = {
  {
    weapon = "1_Waves", paint = "#ff6a44",
    health = { turretBottomHealth = 50, turretMiddleHealth = 100, mainGunHealth = 300 },
  },
  {
    weapon = "4_Tesla",
    health = {
      turretBottomHealth = 1100, bottomGunHealth = 1350, turretMiddleHealth = 1350, middleLaserGunHealth = 1200,
      mainGunHealth = 5000,
    },
  },
  {
    weapon = "6_Blades",
    paint = "#8892c0",
    health = {
      turretBottomHealth = 900, bottomGunHealth = 1300, turretMiddleHealth = 1100, middleLaserGunHealth = 1000,
      turretTopHealth = 900, mainGunHealth = 7000,
    },
  },
}

-- In the order of their waves, each with the first level that has it.
local PARTS = {
  { "BottomTurretLeft", 1 }, { "BottomTurretRight", 1 }, { "BottomLaserGun", 2 },
  { "MiddleTurretLeft", 1 }, { "MiddleTurretRight", 1 }, { "MiddleLaserLeft", 2 }, { "MiddleLaserRight", 2 },
  { "TopTurretLeft", 3 }, { "TopTurretRight", 3 },
  { "ShipMainGun", 1 },
}

local SPIKES = {
  { 148, 116, 100, 2 }, { 96, 176, 12, 2 }, { 34, -216, 148, 3 }, { 72, -172, 128, 3 }, { 96, -118, 112, 3 },
}

local PADDLING = {
  wrap = "Loop",
  {
    ".", "SpriteRenderer.sprite", frames = { "boss-ship/wheel-1", "boss-ship/wheel-2", "boss-ship/wheel-3" }, fps = 18,
  },
}

local function wake(position, width)
  return {
    name = "Wake",
    position = position,
    ParticleSystem {
      sprites = { "boss-ship/churn" }, sortingLayer = "GroundUnits", sortingOrder = HULL - 1, loop = true,
      worldSpace = true,
      rate = 5 * width, box = { width, 0.4 }, direction = -90, spread = 70, speed = { 0.6, 1.6 }, size = { 0.6, 1.1 },
      startLifetime = { 1, 1.6 }, rotation = { -60, 60 }, sizeOverLife = { 0.6, 1, 1.3 },
      colorOverLife = { { 1, 1, 1, 0.9 }, { 1, 1, 1, 0.45 }, { 1, 1, 1, 0 } },
    },
  }
end

local function funnel(shop, name, x)
  return shop:painted(name, "boss-ship/funnel", HULL + 12, {
    position = at(x, -14), fx.smokeTrail { position = at(0, -28), rotation = 180, rate = 7, dark = true },
  })
end

local function hull(shop)
  return {
    name = "BossShipBodyHolder",
    {
      name = "Normal",
      shop:painted("ColorBossShipPart1", "boss-ship/hull", HULL + 6),
      funnel(shop, "ColorBossShipPart4", -72),
      funnel(shop, "ColorBossShipPart44", 72),
      shop:painted("ColorBossShipPart5", "boss-ship/bridge", HULL + 10),
      shop:painted("ColorBossShipPart6", "boss-ship/stern", HULL + 10),
      shop:painted("ColorBossShipPart7", "boss-ship/bow", HULL + 8),
      shop:painted("ColorBossShipPart8", "boss-ship/gun-ring", HULL + 8),
      wake(at(0, 190), 5),
    },
    { name = "Damaged", active = false, shop:painted("ColorBossShipPart1Damaged", "boss-ship/hull-damaged", HULL + 6) },
  }
end

local function wingPath(side, name)
  return "#" .. side.name .. "WingHolder/" .. name
end

local function wing(shop, side)
  local art = "boss-ship/float-" .. side.art
  return {
    name = side.name .. "WingHolder",
    {
      name = "Normal",
      shop:painted("ColorBossShipPart3", art, HULL),
      shop:flash("Hit", art .. "-paint", HULL + 2, 0.4),
      shop:sprite("Wheel", "boss-ship/wheel-1", HULL, {
        position = at(side.x * 143, 4), ClipPlayer { autoplay = true, clips = { Paddle = PADDLING } },
      }),
      shop:painted("ColorBossShipPart9", "boss-ship/paddle-box-" .. side.art, HULL + 3),
      wake(at(side.x * 218, 124), 2),
    },
    {
      name = "Damaged",
      active = false,
      shop:painted("ColorBossShipPart3Damaged", art .. "-damaged", HULL),
      fx.explosion { size = "large", position = at(side.x * 200, -70), color = "#7847bd" },
      fx.wreckFire { position = at(side.x * 146, -34), scale = 0.8 },
    },
  }
end

local function sideGuns(shop, side, level)
  local leftWing, wingHit = side.x < 0, wingPath(side, "Normal/Hit")
  local normal, damaged = wingPath(side, "Normal"), wingPath(side, "Damaged")
  return {
    shop:turret {
      holder = "TurretBottomHolder" .. side.name, name = "BottomTurret" .. side.name, class = BottomTurret,
      art = "twin",
      position = at(side.x * 118, 136),
    },
    shop:turret {
      holder = "TurretMiddleHolder" .. side.name, name = "MiddleTurret" .. side.name, class = MiddleTurret,
      art = "heavy",
      position = at(side.x * 218, -40), scale = 1.15,
      fields = { leftWing = leftWing, wingHit = wingHit, normalWing = normal, damagedWing = damaged },
    },
    shop:turret {
      holder = "TurretUpperHolder" .. side.name, name = "TopTurret" .. side.name, class = level >= 3 and TopTurret,
      art = "gatling", position = at(side.x * 40, -146), scale = 0.88, hatch = true,
    },
    {
      name = "Laser" .. side.name .. "Holder",
      position = at(side.x * 218, 60),
      shop:podLaser("ColorBossShipEngine", {
        name = "MiddleLaser" .. side.name, class = level >= 2 and MiddleLaserGun, firstShot = leftWing and 2 or 5.5,
        fields = kit.wingLaserFields {
          leftWing = leftWing, wingHit = wingHit, wingNormal = normal, wingDamaged = damaged,
        },
      }),
    },
  }
end

-- The laser that comes out of the figurehead's mouth.
local function sternLaser(shop, armed)
  local emerge = {
    { "LaserHolder", "scale", { 0, 0 }, { 0.6, 0.82, "OutBack" } },
    { "LaserHolder", "position", { 0, at(0, -16) }, { 0.6, { 0, 0 }, "OutBack" } },
  }
  return {
    name = "MainLaser",
    position = at(0, 214),
    {
      name = "AnimationHolder",
      ClipPlayer { clips = { DoorOpen = emerge } },
      {
        name = "LaserHolder",
        scale = 0,
        shop:podLaser("ColorBossShipEngine", {
          name = "BottomLaserGun", class = armed and BottomLaserGun,
          fields = {
            tailGunHit = "Barrel/Hit", tailGunBodyHit = "Body/Hit", tailGunRootHit = "Root/Hit",
            engineHit = "../EngineHit",
            doorAnimation = "#MainLaser/AnimationHolder", damaged = "../../Damaged",
          },
        }),
      },
    },
  }
end

local CLIPS = {
  BossShipArrival = { { ".", "position.y", { 0, 26 }, { 3.5, 0, "OutSine" } }, events = { { 3.5, "Ready" } } },
  BossPlaneMovement1 = {
    wrap = "Loop",
    kit.sway(".", 1.6, 12),
    {
      ".", "rotation", { 0, 0 }, { 1.5, -1.5, "InOutSine" }, { 6, 2, "InOutSine" }, { 10.5, -1.5, "InOutSine" },
      { 12, 0, "InOutSine" },
    },
  },
}

--- The ship of a level, 1 to 3.
function ship.template(level)
  local name, own = "BossShipHOLDER" .. level, LEVELS[level]
  local shop = kit.workshop { name = name, layer = "GroundUnits", paint = own.paint, body = "bossShip" }
  local left, right = table.unpack(kit.SIDES)
  return {
    name = name,
    AtlasPreload { atlases = { "boss-ship", "warp" } },
    BossShip(with({
      bossLevel = level, bgMovingSpeed = 3.5, availableTerrainType = OPEN_WATER,
      ["TurretsLevel" .. level] = kit.roster(PARTS, level),
    }, own.health)),
    {
      name = "AnimationHolder",
      position = { 0, 26 },
      BossReady {},
      ClipPlayer { default = "BossShipArrival", clips = CLIPS },
      shop:sprite("Wash", "boss-ship/wash", HULL - 2),
      wing(shop, left),
      wing(shop, right),
      {
        name = "ShipBodyHolder",
        hull(shop),
        shop:spikes(SPIKES, level),
        shop:pilot(at(0, -70)),
        shop:sprite("Fangs", "boss-ship/fangs", kit.TOP),
        sideGuns(shop, left, level),
        sideGuns(shop, right, level),
        sternLaser(shop, level >= 2),
        shop:siloGun {
          name = "ShipMainGun", class = ShipMainGun, position = at(0, 34), weapon = own.weapon,
          clip = "MainGunArrivingAnimationShip",
          fields = {
            bodyNormal = "#BossShipBodyHolder/Normal", bodyDamaged = "#BossShipBodyHolder/Damaged",
            explosion = "#Inferno",
          },
        },
      },
      kit.inferno { 13, 13 },
    },
    shop:hitFlash("boss-ship/hull", { 0, 26 }),
  }
end

return ship
