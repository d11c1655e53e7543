-- The tank boss.
local fx = require "fx"
local kit = require "boss.kit"

local tank = {}

local at, with = kit.at, kit.with
local HULL, TOP = kit.HULL, kit.TOP
local OPEN_LAND = 0

local LEVELS = {
  {
    weapon = "1_Waves",
    paint = "#58a4ff",
    -- Met by heroes with no upgrades and with a few. Upgrades speed the hero up least against the main gun and most
    -- against the front turrets, so the main gun holds most of the health, and the turrets' base is below 0 (less
    -- than the stage's share): both heroes' fights then last between half a minute and a minute and a half.
    health = { turretBottomHealth = -600, cannonHealth = 900, turretMiddleHealth = 200, mainGunHealth = 3400 },
  },
  {
    weapon = "5_Bombs",
    paint = "#ffb43c",
    health = {
      turretBottomHealth = 1250, cannonHealth = 2100, turretMiddleHealth = 1400, laserGunHealth = 1250,
      mainGunHealth = 6100,
    },
  },
  {
    weapon = "7_FourLasersReversible",
    health = {
      turretBottomHealth = 1200, cannonHealth = 2400, turretMiddleHealth = 1200, laserGunHealth = 1100,
      turretTopHealth = 1000, mainGunHealth = 8000,
    },
  },
}

-- In the order of their waves, each with the first level that has it.
local PARTS = {
  { "BottomTurretLeft", 1 }, { "BottomTurretRight", 1 },
  { "ColorCanonBody1", 1 }, { "MiddleTurretLeft", 1 }, { "MiddleTurretRight", 1 },
  { "LaserGunLeft", 2 }, { "LaserGunRight", 2 },
  { "TopTurretLeft", 3 }, { "TopTurretRight", 3 },
  { "TankMainGun", 1 },
}

local SPIKES = {
  { 248, 150, 90, 2 }, { 248, 194, 90, 2 }, { 168, 232, -8, 2 }, { 216, 232, 8, 2 },
  { 234, -198, 90, 3 }, { 234, -154, 90, 3 }, { 154, -236, 188, 3 }, { 202, -236, 172, 3 }, { 92, -226, 135, 3 },
}

local function body(shop)
  return {
    name = "TankBodyHolder",
    {
      name = "Normal",
      shop:painted("ColorBossTankBody", "boss-tank/body", HULL + 12),
      shop:painted("ColorBossTankCockpit", "boss-tank/cockpit", HULL + 14),
      shop:painted("ColorMainGun", "boss-tank/gun-ring", HULL + 14),
      fx.smokeTrail { position = at(-44, -290), rotation = 180, rate = 6, dark = true },
      fx.smokeTrail { position = at(44, -290), rotation = 180, rate = 6, dark = true },
    },
    {
      name = "Damaged",
      active = false,
      shop:painted("ColorBossTank_56", "boss-tank/body-damaged", HULL + 12),
      shop:painted("ColorBossTank_63", "boss-tank/cockpit-damaged", HULL + 14),
    },
    shop:pilot(at(0, -178)),
  }
end

-- Tracks

local function axle(shop, name, side, art, more)
  return shop:sprite(name, art, HULL, with({
    position = at(-side.x * 66, -30),
    shop:painted("ColorOnMetalThing1", "boss-tank/sleeve", HULL + 1, { position = at(-side.x * 2, 0) }),
    shop:painted("ColorOnMetalThing2", "boss-tank/sleeve", HULL + 1, { position = at(side.x * 16, 0) }),
  }, more))
end

local function frontTrack(shop, side)
  local sleeveFlash = function(name, x)
    return shop:flash(name, "boss-tank/sleeve-paint", HULL + 3, 0.7, { position = at(side.x * x, -30) })
  end
  return {
    name = "TankWheelDown" .. side.name .. "Holder",
    position = at(side.x * 192, 172),
    {
      name = "AnimationHolder",
      { name = "MetalThingLowerLeftDown", axle(shop, "MetalThingUpperLeftDown", side, "boss-tank/axle") },
      axle(shop, "MetalThingLowerLeftDownDamaged", side, "boss-tank/axle-damaged", {
        active = false,
        shop:sprite("BrokenTrack", "boss-tank/track-damaged", HULL + 5, { position = at(side.x * 66, 30) }),
      }),
      shop:sprite("Track", "boss-tank/track-1", HULL + 4),
      shop:painted("ColorWheelBumperShadow", "boss-tank/skirt", HULL + 6),
      shop:painted("ColorWheelBumperLeftDown", "boss-tank/bumper", HULL + 8),
      shop:painted("ColorWheelBumperLeftDownDamaged", "boss-tank/bumper-damaged", HULL + 10, { active = false }),
      shop:flash("Hit1", "boss-tank/track-hit", HULL + 5, 0.4),
      shop:flash("Hit2", "boss-tank/skirt-paint", HULL + 7, 0.5),
      shop:flash("Hit3", "boss-tank/bumper-paint", HULL + 10, 0.5),
      shop:flash("Hit4", "boss-tank/axle", HULL + 1, 0.7, { position = at(-side.x * 66, -30) }),
      sleeveFlash("Hit5", -68),
      sleeveFlash("Hit6", -50),
    },
  }
end

local function frontTurret(shop, side)
  local wheel = "#TankWheelDown" .. side.name .. "Holder/AnimationHolder/"
  local fields = {
    wheelObjectDamaged1 = wheel .. "MetalThingLowerLeftDownDamaged",
    wheelRendererDamaged2 = wheel .. "ColorWheelBumperLeftDownDamaged",
  }
  for hit = 1, 6 do fields["wheelHit" .. hit] = wheel .. "Hit" .. hit end
  return shop:turret {
    holder = "TurretLower1Holder" .. side.name, name = "BottomTurret" .. side.name, class = BottomTurretTank,
    art = "twin",
    position = at(side.x * 192, 166), hatch = true, fields = fields,
  }
end

local function rearTrackPath(side)
  return "TankWheelUp" .. side.name .. "Holder/AnimationHolder" .. (side.x > 0 and 1 or 2)
end

local function rearTrack(shop, side, armed)
  local holder, section = rearTrackPath(side):match "(.*)/(.*)"
  local path = "#" .. rearTrackPath(side)
  return {
    name = holder,
    position = at(side.x * 178, -176),
    {
      name = section,
      shop:sprite("Axle", "boss-tank/axle", HULL, { position = at(-side.x * 60, 0) }),
      shop:sprite("Track", "boss-tank/track-1", HULL + 4),
      shop:painted("ColorWheelBumperShadow", "boss-tank/skirt", HULL + 6),
      shop:painted("ColorWheelBumperRightUp", "boss-tank/bumper", HULL + 8),
      shop:painted("ColorWheelBumperRightUpDamaged", "boss-tank/bumper-damaged", HULL + 8, { active = false }),
      shop:turret {
        holder = "TurretUpper2HolderRight", name = "TopTurret" .. side.name, class = armed and TopTurretTank,
        art = "gatling",
        position = at(0, -6), hatch = true,
        fields = {
          bumperNormal = path .. "/ColorWheelBumperRightUp", bumperDamaged = path .. "/ColorWheelBumperRightUpDamaged",
        },
      },
    },
  }
end

-- Wings

local function wing(shop, side, level)
  local name, art = side.x < 0 and "WingLefttHolder" or "WingRightHolder", "boss-tank/wing-" .. side.art
  local leftWing, wingHit = side.x < 0, "#" .. name .. "/Normal/Hit"
  local normal, damaged = "#" .. name .. "/Normal", "#" .. name .. "/Damaged"
  return {
    {
      name = name,
      {
        name = "Normal", shop:painted("ColorWingRight", art, HULL + 6),
        shop:flash("Hit", art .. "-paint", HULL + 8, 0.4),
      },
      {
        name = "Damaged",
        active = false,
        shop:painted("ColorWingRightDamaged", art .. "-damaged", HULL + 6),
        fx.explosion { size = "large", position = at(side.x * 250, 0), color = "#7847bd" },
      },
    },
    shop:turret {
      holder = "TurretUpper1Holder" .. side.name, name = "MiddleTurret" .. side.name, class = MiddleTurretTank,
      art = "heavy",
      position = at(side.x * 172, 0), hatch = true,
      fields = { leftWing = leftWing, wingHit = wingHit, normalWing = normal, damagedWing = damaged },
    },
    {
      name = "MainLaser" .. side.name,
      position = at(side.x * 256, 2),
      scale = 0.86,
      {
        name = "AnimationHolder",
        {
          name = "LaserHolder",
          shop:podLaser("ColorBossTankEngine", {
            name = "LaserGun" .. side.name, class = level >= 2 and LaserGunTank, firstShot = leftWing and 2 or 5.5,
            fields = kit.wingLaserFields {
              leftWing = leftWing, wingHit = wingHit, wingNormal = normal, wingDamaged = damaged,
            },
          }),
        },
      },
    },
  }
end

-- The cannon

local CANNON = "TankCanonHolder/Normal/ColorCanonBody1"
local MUZZLE = at(0, 168)
local PIPES = { { y = 40, width = 1 }, { y = 78, width = 0.86 }, { y = 116, width = 0.72 } }

local function pipes(shop)
  local list = { name = "Pipes" }
  for index, pipe in ipairs(PIPES) do
    list[index] = shop:sprite("Pipe" .. index, "boss-tank/pipe", TOP + 6 - index, {
      position = at(0, PIPES[1].y), scale = { pipe.width, 1 },
      BoxCollider { size = { 1.6, 1.6 }, offset = at(0, 25), enabled = false },
      CannonPipe { cannon = "../.." },
      shop:flash("Hit", "boss-tank/pipe-hit", TOP + 8),
    })
  end
  return with(list, {
    ClipPlayer {
      clips = {
        Extend = {
          { "Pipe2", "position", { 0, at(0, PIPES[1].y) }, { 0.5, at(0, PIPES[2].y), "OutBack" } },
          {
            "Pipe3", "position", { 0, at(0, PIPES[1].y) }, { 0.5, at(0, PIPES[2].y) },
            { 1, at(0, PIPES[3].y), "OutBack" },
          },
        },
      },
    },
  })
end

-- It keeps turning after the hero while it fires, so its shot is a short one.
local function cannon(shop)
  return {
    name = "TankMainCanonHolder",
    position = at(0, 84),
    {
      name = "AnimationHolder",
      ClipPlayer { clips = { MainCanonFire = kit.laserShot(CANNON .. "/Warning", 0.8) } },
      FireLaserEvent { Laser = CANNON .. "/Laser", LaserDuration = 0.8 },
      {
        name = "TankCanonHolder",
        {
          name = "Normal",
          shop:painted("ColorCanonBody1", "boss-tank/cannon", TOP, {
            layer = "BossPart",
            CircleCollider { radius = 2.4, enabled = false },
            shop:part(CannonTank, {
              wholeParent = "#TankMainCanonHolder", explosion = "../../Explosion", targetMark = "Mark",
              laserEvent = "../../..",
              baseHit = "Hit", pipe1Hit = "Pipes/Pipe1/Hit", pipe2Hit = "Pipes/Pipe2/Hit", pipe3Hit = "Pipes/Pipe3/Hit",
              doorAnimation = "Pipes", damaged = "../../Damaged",
            }),
            shop:painted("ColorCanonBody2", "boss-tank/crest", TOP + 2),
            pipes(shop),
            shop:sprite("Fangs", "boss-tank/fangs", TOP + 6),
            shop:flash("Hit", "boss-tank/cannon-hit", TOP + 8, 0.6),
            shop:mark(2.1),
            kit.laserWarning(MUZZLE),
            kit.laser(MUZZLE),
          }),
        },
        { name = "Damaged", active = false, shop:painted("ColorCanonBodyDamaged", "boss-tank/cannon-damaged", TOP) },
        kit.blast("large", 0.8),
      },
    },
  }
end

-- Adds the running of the four tracks to a clip.
local function rolling(clip)
  local frames = { "boss-tank/track-1", "boss-tank/track-2", "boss-tank/track-3" }
  for _, side in ipairs(kit.SIDES) do
    for _, section in ipairs { "TankWheelDown" .. side.name .. "Holder/AnimationHolder", rearTrackPath(side) } do
      clip[#clip + 1] = { section .. "/Track", "SpriteRenderer.sprite", frames = frames, fps = 15 }
    end
  end
  return clip
end

local CLIPS = {
  TankArrival = rolling { { ".", "position.y", { 0, 30 }, { 4, 0, "OutSine" } }, events = { { 4, "Ready" } } },
  TankMovement = rolling {
    wrap = "Loop",
    kit.sway(".", 1.2, 12),
    {
      ".", "position.y", { 0, 0 }, { 3, 1.4, "InOutSine" }, { 6, 0.2, "InOutSine" }, { 9, 1.4, "InOutSine" },
      { 12, 0, "InOutSine" },
    },
  },
}

--- The tank of a level, 1 to 3.
function tank.template(level)
  local name, own = "BossTankHOLDER" .. level, LEVELS[level]
  local shop = kit.workshop { name = name, layer = "GroundUnits", paint = own.paint, body = "bossTank" }
  local holder = {
    name = "AnimationHolder",
    position = { 0, 30 },
    BossReady {},
    ClipPlayer { default = "TankArrival", clips = CLIPS },
    shop:sprite("Shadow", "boss-tank/shadow", HULL - 1, { position = at(14, 20) }),
    body(shop),
    shop:spikes(SPIKES, level),
    cannon(shop),
    {
      name = "MainGunHolder",
      shop:siloGun {
        name = "TankMainGun", class = TankMainGun, position = at(0, -58), weapon = own.weapon,
        clip = "MainGunArrivingAnimationTank",
        fields = {
          bodyNormal = "#TankBodyHolder/Normal", bodyDamaged = "#TankBodyHolder/Damaged", explosion = "#Inferno",
        },
      },
    },
    kit.inferno { 14, 15 },
  }
  for _, side in ipairs(kit.SIDES) do
    with(holder, {
      frontTrack(shop, side), frontTurret(shop, side), rearTrack(shop, side, level >= 3), wing(shop, side, level),
    })
  end
  return {
    name = name,
    AtlasPreload { atlases = { "boss-tank", "warp" } },
    BossTank(with({
      bossLevel = level, bgMovingSpeed = 3.5, availableTerrainType = OPEN_LAND,
      ["TurretsLevel" .. level] = kit.roster(PARTS, level),
    }, own.health)),
    holder,
    shop:hitFlash("boss-tank/body", { 0, 30 }),
  }
end

return tank
