-- The plane boss.
local fx = require "fx"
local kit = require "boss.kit"

local plane = {}

local at, with = kit.at, kit.with
local HULL = kit.HULL
local OPEN_LAND, OPEN_WATER = 0, 2

plane.LEVELS = {
  {
    weapon = "1_Waves",
    body = {
      availableTerrainType = OPEN_WATER, smallWingTurretHealth = -600, wingTurretLargeHealth = -580, mainGunHealth = -850,
    },
  },
  {
    weapon = "2_Rockets",
    paint = "#34d8c0",
    body = {
      availableTerrainType = OPEN_LAND, smallWingTurretHealth = 1450, tailGunHealth = 1800,
      wingTurretLargeHealth = 1800, wingLaserGunSmallHealth = 1650, mainGunHealth = 5000,
    },
  },
  {
    weapon = "3_FourLasers",
    paint = "#dfe6ff",
    body = {
      availableTerrainType = OPEN_WATER, smallWingTurretHealth = 700, tailGunHealth = 1000, wingTurretLargeHealth = 900,
      wingTurretSmallHealth = 500, wingLaserGunSmallHealth = 600, wingLaserGunLargeHealth = 1000, mainGunHealth = 6000,
    },
  },
}

-- In the order of their waves, each with the first level that has it.
local PARTS = {
  { "SmallWingTurretLeft", 1 }, { "SmallWingTurretRight", 1 }, { "TailGun", 2 },
  { "LargeTurretLeft", 1 }, { "LargeTurretRight", 1 }, { "SmallLaserLeft", 2 }, { "SmallLaserRight", 2 },
  { "SmallTurretLeft", 3 }, { "SmallTurretRight", 3 }, { "BigLaserLeft", 3 }, { "BigLaserRight", 3 },
  { "PlaneMainGunHolder", 1 },
}

local SPINNING = { wrap = "Loop", { ".", "SpriteRenderer.flipX", { 0, false }, { 0.04, true }, { 0.08, false } } }

local function enginePath(side, size, look)
  return "#PlaneEngineLaserGun" .. size .. side.name .. "/AnimationHolder/" .. look
end

local function wingPath(side, name)
  return "#PlaneWing" .. side.name .. "Holder/" .. name
end

local function engine(shop, side, size, armed, options)
  local other = size == "Big" and "Small" or "Big"
  return {
    name = "PlaneEngineLaserGun" .. size .. side.name,
    position = options.position,
    scale = options.scale,
    shop:laserMount {
      name = size .. "Laser" .. side.name,
      class = armed and shop.classes.WingLaserGun,
      offset = at(0, -14),
      firstShot = options.firstShot + (side.x > 0 and 3.5 or 0),
      engine = {
        shop:painted("PlaneEngine", "boss-plane/engine", HULL + 6),
        shop:flash("EngineHit", "boss-plane/engine-paint", HULL + 8, 0.6),
        shop:sprite("Airscrew", "boss-plane/airscrew", HULL + 5, {
          position = at(0, 41), ClipPlayer { autoplay = true, clips = { Spin = SPINNING } },
        }),
      },
      wreck = shop:painted("PlaneEngineDamaged", "boss-plane/engine-damaged", HULL + 6),
      fields = kit.wingLaserFields {
        leftWing = side.x < 0, wingHit = wingPath(side, "PlaneWing/Hit"), wingNormal = wingPath(side, "PlaneWing"),
        wingDamaged = wingPath(side, "PlaneWingDamaged"), LaserGunRootNormal = "Root",
        LaserGunEngineDamaged = "../../Damaged/PlaneEngineDamaged",
        otherLaserGunEngineNormal = enginePath(side, other, "Normal"),
        otherLaserGunEngineDamaged = enginePath(side, other, "Damaged"),
      },
    },
  }
end

local function wingTurret(shop, side, armed, options)
  return shop:turret(with({
    class = armed and shop.classes.WingTurret,
    fields = {
      leftWing = side.x < 0, wingHit = wingPath(side, "PlaneWing/Hit"), normalWing = wingPath(side, "PlaneWing"),
      damagedWing = wingPath(side, "PlaneWingDamaged"),
      EngineLaserGunLargeNormal = enginePath(side, "Big", "Normal"),
      EngineLaserGunLargeDamaged = enginePath(side, "Big", "Damaged"),
      EngineLaserGunSmallNormal = enginePath(side, "Small", "Normal"),
      EngineLaserGunSmallDamaged = enginePath(side, "Small", "Damaged"),
    },
  }, options))
end

local function wing(shop, side, level)
  local art = "boss-plane/wing-" .. side.art
  return {
    name = "PlaneWing" .. side.name .. "Holder",
    shop:painted("PlaneWing", art, HULL + 2, { shop:flash("Hit", art .. "-paint", HULL + 4, 0.35) }),
    shop:painted("PlaneWingDamaged", art .. "-damaged", HULL + 2, {
      active = false,
      fx.explosion { size = "large", position = at(side.x * 240, -10), color = "#7847bd" },
      fx.wreckFire { position = at(side.x * 212, -22) },
    }),
    engine(shop, side, "Big", level >= 3, { position = at(side.x * 146, 86), firstShot = 3.7 }),
    engine(shop, side, "Small", level >= 2, { position = at(side.x * 240, 32), scale = 0.86, firstShot = 2 }),
    wingTurret(shop, side, true, {
      holder = "WingTurret1" .. side.name, name = "LargeTurret" .. side.name, art = "heavy",
      position = at(side.x * 110, -10), scale = 1.1,
    }),
    wingTurret(shop, side, level >= 3, {
      holder = "WingTurret2" .. side.name, name = "SmallTurret" .. side.name, art = "twin",
      position = at(side.x * 178, -14), scale = 0.88,
    }),
  }
end

local function tailplane(shop, side)
  local art, holder = "boss-plane/tail-" .. side.art, "PlaneWingSmall" .. side.name .. "Holder"
  return {
    name = holder,
    { name = "Normal", shop:painted("PlaneWingSmall", art, HULL), shop:flash("Hit", art .. "-paint", HULL + 2, 0.5) },
    { name = "Damaged", active = false, shop:painted("PlaneWingDamaged", art .. "-damaged", HULL) },
    shop:turret {
      holder = "TailTurret" .. side.name, name = "SmallWingTurret" .. side.name, class = shop.classes.SmallWingTurret,
      art = "twin", position = at(side.x * 84, -166),
      fields = {
        wingHit = "#" .. holder .. "/Normal/Hit", normalWing = "#" .. holder .. "/Normal",
        damagedWing = "#" .. holder .. "/Damaged",
      },
    },
  }
end

local function tailGun(shop, armed)
  return {
    name = "TailGunHolder",
    position = at(0, -176),
    scale = 0.9,
    shop:sprite("Mount", "boss-guns/mount", kit.MOUNT, { scale = 1.3 }),
    shop:laserMount {
      name = "TailGun",
      class = armed and shop.classes.TailGun,
      engine = {},
      wreck = {},
      instead = shop:plate(),
      fields = { tailGunHit = "Barrel/Hit", tailGunBodyHit = "Root/Hit", damaged = "../../Damaged" },
    },
  }
end

local function body(shop, level, weapon)
  return {
    name = "PlaneBodyHolder",
    shop:painted("PlaneBody", "boss-plane/body", HULL + 10),
    shop:painted("PlaneBodyDamaged", "boss-plane/body-damaged", HULL + 10, { active = false }),
    shop:pilot(at(0, 4)),
    shop:sprite("Fangs", "boss-plane/fangs", HULL + 14),
    tailGun(shop, level >= 2),
    shop:mainGun {
      name = "PlaneMainGunHolder",
      class = shop.classes.MainGun,
      position = at(0, 232),
      weapon = weapon,
      collider = CircleCollider { radius = 2.5, offset = at(0, -62), enabled = false },
      clip = "MainGunArrivingAnimation",
      arrival = {
        { "Gun", "position", { 0, at(0, -74) }, { 0.8, { 0, 0 }, "OutBack" } },
        { "Gun", "scale", { 0, { 0.5, 0 } }, { 0.8, 1, "OutBack" } },
      },
      fields = {
        mainGunHit = "Gun/Hit", bodyNormal = "#PlaneBody", bodyDamaged = "#PlaneBodyDamaged", uniqueDamage = 150,
      },
      shape = {
        shop:sprite("Gun", "boss-plane/main-gun", HULL + 13, {
          scale = 0, shop:flash("Hit", "boss-plane/main-gun-hit", HULL + 15, 0.6),
        }),
        with(shop:mark(1.7), { position = at(0, -34) }),
      },
    },
  }
end

-- A piece breaks off at `time` and falls away.
local function breakOff(clip, path, time, drift, turn)
  local gone = time + 1.6
  with(clip, {
    { path, "position", { time, { 0, 0 } }, { gone, drift, "InQuad" } },
    { path, "rotation", { time, 0 }, { gone, turn, "InQuad" } },
    { path, "scale", { time, 1 }, { gone, 0.05, "InCubic" } },
    { path, "active", { 0, true }, { gone, false } },
  })
end

local function death()
  local clip = {
    { "Inferno", "active", { 0, true }, { 4.6, false } },
    { "Inferno", "scale", { 1.5, 1 }, { 4.6, 0.55 } },
    { ".", "rotation", { 0, 0 }, { 0.5, 4 }, { 1.2, -5 }, { 2.2, 8 }, { 3.2, -9 }, { 4.6, 24 }, smooth = true },
    { "PlaneBodyHolder", "scale", { 2.8, 1 }, { 4.6, 0.7, "InQuad" } },
    { "PlaneBodyHolder", "active", { 0, true }, { 4.6, false } },
    { "Shadow", "SpriteRenderer.color.a", { 1, 1 }, { 3, 0 } },
    { "LastBlast", "active", { 0, false }, { 4.45, true } },
  }
  breakOff(clip, "PlaneWingLeftHolder", 1, { -13, -9 }, 50)
  breakOff(clip, "PlaneWingSmallRightHolder", 1.6, { 7, 3 }, -70)
  breakOff(clip, "PlaneWingRightHolder", 2.2, { 13, -11 }, -60)
  breakOff(clip, "PlaneWingSmallLeftHolder", 2.7, { -7, 2 }, 80)
  return clip
end

local ARRIVAL = {
  { ".", "position.y", { 0, 27 }, { 3, 0, "OutCubic" } },
  events = { { 0, "BossPlaneArrival" }, { 2.2, "BossPlaneMovement" }, { 3, "Ready" } },
}

local MOVEMENT = {
  wrap = "Loop",
  kit.sway(".", 2.2, 10),
  {
    ".", "position.y", { 0, 0 }, { 2.5, 0.6, "InOutSine" }, { 5, 0, "InOutSine" }, { 7.5, 0.6, "InOutSine" },
    { 10, 0, "InOutSine" },
  },
}

local CLASSES = {
  BossPlane = BossPlane, BossReady = BossReady, SmallWingTurret = SmallWingTurret, TailGun = TailGun,
  WingTurret = WingTurret, WingLaserGun = WingLaserGun, MainGun = MainGun,
}

--- The plane of a level, 1 to 3. `options` can replace its `name`, `paint`, `weapon`, `pilotSprite`, `laserSeconds`,
--- `bullet` class, the other `classes`, its `arrivalName` and `arrival` clip, and add to the fields of its `body`.
function plane.template(level, options)
  options = with(with({ name = "BossPlaneHOLDER" .. level, classes = CLASSES }, plane.LEVELS[level]), options)
  local shop = kit.workshop {
    name = options.name, layer = "Default", paint = options.paint, body = "bossPlane", classes = options.classes,
    bullet = options.bullet, pilotSprite = options.pilotSprite, laserSeconds = options.laserSeconds,
  }
  local left, right = table.unpack(kit.SIDES)
  local arrivalName = options.arrivalName or "BossPlaneArrival"
  return {
    name = options.name,
    AtlasPreload { atlases = { "boss-plane", "warp" } },
    shop.classes.BossPlane(with({
      bossLevel = level, bgMovingSpeed = 4.5, ["TurretsLevel" .. level] = kit.roster(PARTS, level),
    }, options.body)),
    {
      name = "AnimationHolder",
      position = { 0, 27 },
      shop.classes.BossReady {},
      ClipPlayer {
        default = arrivalName,
        clips = { [arrivalName] = options.arrival or ARRIVAL, BossPlaneMovement1 = MOVEMENT, DeathAnimation = death() },
      },
      {
        name = "Shadow", position = at(44, 104), scale = 0.88,
        SpriteRenderer { sprite = "boss-plane/shadow", sortingLayer = "Shadows" },
      },
      tailplane(shop, left),
      tailplane(shop, right),
      wing(shop, left, level),
      wing(shop, right, level),
      body(shop, level, options.weapon),
      kit.inferno { 15, 11 },
      {
        name = "LastBlast",
        active = false,
        fx.explosion { size = "huge", scale = 1.4, color = "#7847bd" },
        fx.ring { radius = 26, seconds = 0.9, color = "#ffe9bc" },
      },
    },
    shop:hitFlash("boss-plane/body", { 0, 27 }),
  }
end

return plane
