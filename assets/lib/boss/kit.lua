-- The pieces that every boss is put together from. Places are given as in the drawings: in pixels, y down.
local fx = require "fx"
local weapons = require "boss.weapons"

local kit = {}

local UNITS_PER_PIXEL = 45 / 1280

-- Sorting orders. Hulls and guns lie in different atlases, so each keeps to its own band.
kit.HULL, kit.MOUNT, kit.GUN, kit.TOP, kit.MARK = 0, 20, 30, 40, 50

kit.SIDES = { { name = "Left", art = "left", x = -1 }, { name = "Right", art = "right", x = 1 } }

function kit.at(x, y)
  return { x * UNITS_PER_PIXEL, -y * UNITS_PER_PIXEL }
end

--- Adds the fields and the items of `more` to `object`.
function kit.with(object, more)
  local count = #object
  for key, value in pairs(more or {}) do
    object[math.type(key) and count + key or key] = value
  end
  return object
end

--- A clip's track that swings an object from side to side, from the middle and back to it.
function kit.sway(path, reach, seconds)
  return {
    path, "position.x", { 0, 0 }, { seconds / 4, reach, "OutSine" }, { seconds * 3 / 4, -reach, "InOutSine" },
    { seconds, 0, "InSine" },
  }
end

--- The names of the parts that fight at `level`, from a list of { name, the first level that has it }.
function kit.roster(parts, level)
  local names = {}
  for _, part in ipairs(parts) do
    if level >= part[2] then names[#names + 1] = "#" .. part[1] end
  end
  return names
end

--- A blast, and the fire that it leaves burning.
function kit.blast(size, fire)
  return {
    name = "Explosion", active = false, fx.explosion { size = size, color = "#7847bd" }, fx.wreckFire { scale = fire },
  }
end

--- The end of a whole boss: blasts all over `area`.
function kit.inferno(area)
  return {
    name = "Inferno",
    active = false,
    fx.explosion { size = "huge", color = "#7847bd" },
    fx.chainExplosions { area = area },
  }
end

local Workshop = {}
Workshop.__index = Workshop

--- Builds the pieces of one boss.
---   name     of its root
---   layer    its sorting layer
---   paint    the colour of its hull; without one it stays violet, as drawn
---   body     the name under which parts refer to their body
---   bullet   the class of its turrets' bullets, if not the usual one
---   pilotSprite  who is seen in it, if not the stage's boss
---   laserSeconds  how long its laser guns burn, if not the usual time
function kit.workshop(options)
  return setmetatable(options, Workshop)
end

function Workshop:sprite(name, sprite, order, more)
  return kit.with({
    name = name, SpriteRenderer { sprite = sprite, sortingLayer = self.layer, sortingOrder = order },
  }, more)
end

--- A piece of hull. The named object is its coat of paint, so that one colour repaints it.
function Workshop:painted(name, sprite, order, more)
  return kit.with({
    name = name,
    SpriteRenderer {
      sprite = sprite .. "-paint", color = self.paint or { 1, 1, 1, 0 }, sortingLayer = self.layer,
      sortingOrder = order + 1,
    },
    self:sprite("Metal", sprite, order),
  }, more)
end

--- A white shape that shows for a moment at each hit.
function Workshop:flash(name, sprite, order, alpha, more)
  return kit.with({
    name = name,
    SpriteRenderer {
      sprite = sprite, color = { 1, 1, 1, alpha or 0.8 }, enabled = false, sortingLayer = self.layer,
      sortingOrder = order,
    },
  }, more)
end

--- "BossHit", a white coat over the hull where it rests at `at`, which the body may flash at a hit. It comes after the
--- root's first child, which must stay the one that moves.
function Workshop:hitFlash(sprite, at)
  return self:flash("BossHit", sprite .. "-paint", kit.TOP, 0.8, { position = at })
end

--- The component of a part, which belongs to the boss above it.
function Workshop:part(class, fields, more)
  fields[self.body] = "#" .. self.name
  return class(kit.with(fields, more))
end

local PULSE = {
  wrap = "Loop",
  { "Ring", "rotation", { 0, 0 }, { 1.2, -90 } },
  { "Ring", "scale", { 0, 1 }, { 0.6, 0.88, "InOutSine" }, { 1.2, 1, "InOutSine" } },
}

--- The lit lamp and the turning ring of a part that can be hit now.
function Workshop:mark(scale, lamp)
  return {
    name = "Mark",
    active = false,
    scale = scale,
    ClipPlayer { autoplay = true, clips = { Pulse = PULSE } },
    self:sprite("Ring", "boss-guns/target", kit.MARK),
    lamp and self:sprite("Lamp", lamp, kit.MARK),
  }
end

--- What covers a mount that has no gun.
function Workshop:plate()
  return self:sprite("Plate", "boss-guns/blanking-plate", kit.GUN)
end

--- The spikes that a boss has earned by `level`, from a list of { x, y, degrees from straight down, the first level }
--- for the right side, which is mirrored.
function Workshop:spikes(list, level)
  local spikes = { name = "Spikes" }
  for _, spike in ipairs(list) do
    for _, side in ipairs(level >= spike[4] and kit.SIDES or {}) do
      spikes[#spikes + 1] = self:sprite("Spike", "boss-guns/war-spike", kit.MOUNT, {
        position = kit.at(side.x * spike[1], spike[2]), rotation = side.x * spike[3],
      })
    end
  end
  return spikes
end

local PILOTS = {}
for index, name in ipairs(require "boss.names") do PILOTS[index] = "boss-guns/pilot-" .. name end

function Workshop:pilot(position)
  local chooser = not self.pilotSprite and BossPortrait { faces = PILOTS }
  return self:sprite("Pilot", self.pilotSprite or PILOTS[1], kit.MOUNT, { position = position, chooser })
end

-- Turrets

local LEAVES = 8

local function hatchOpening(gun)
  local clip = { { gun, "scale", { 0.3, 0 }, { 0.8, 1, "OutBack" } } }
  for leaf = 1, LEAVES do
    local angle = (leaf - 1) * 2 * math.pi / LEAVES
    local rim = kit.at(20 * math.sin(angle), 20 * math.cos(angle))
    local path = "Hatch/ColorBossShipSmallPart" .. leaf
    clip[#clip + 1] = { path, "position", { 0, { 0, 0 } }, { 0.5, rim, "InOutQuad" } }
    clip[#clip + 1] = { path, "scale.y", { 0, 1 }, { 0.5, 0.28, "InOutQuad" } }
  end
  return clip
end

function Workshop:hatch()
  local hatch = { name = "Hatch" }
  for leaf = 1, LEAVES do
    hatch[leaf] = self:painted("ColorBossShipSmallPart" .. leaf, "boss-guns/leaf", kit.MOUNT + 2, {
      rotation = (leaf - 1) * 360 / LEAVES,
    })
  end
  return hatch
end

--- A turret on its mount. Without a `class` there is only a plate in its place.
---   holder, name  of the whole, and of the part in it
---   position, scale, art ("twin", "heavy" or "gatling")
---   hatch         it waits under a hatch until it is armed
---   fields        for its component, besides those of every turret
function Workshop:turret(options)
  local mount = {
    name = "AnimationHolder", options.hatch and kit.with(self:hatch(), { active = options.class ~= false }) or false,
  }
  local holder = { name = options.holder, position = options.position, scale = options.scale, mount }
  if not options.class then
    kit.with(mount, { self:plate() })
    return holder
  end

  local art = "boss-guns/turret-" .. options.art
  local part = self:part(options.class, {
    wholeParent = "../../..", explosion = "../../Explosion", targetMark = "Mark", turretGun = "Gun",
    turretHit = "Gun/Hit",
    damagedTurret = "../../Damaged", bulletPool = "../../BulletPool", turretArrival = options.hatch and "../.." or nil,
  }, options.fields)
  kit.with(mount, {
    self:sprite("Mount", "boss-guns/mount", kit.MOUNT, { scale = options.hatch and 1.42 or 1 }),
    {
      name = "Normal",
      {
        name = options.name,
        layer = "BossPart",
        CircleCollider { radius = 1.45, enabled = false },
        part,
        self:sprite("Gun", art, kit.GUN, {
          scale = options.hatch and 0 or 1, self:flash("Hit", art .. "-hit", kit.GUN + 1),
        }),
        self:mark(1, "boss-guns/lamp"),
      },
    },
    self:sprite("Damaged", "boss-guns/crater", kit.GUN, { active = false }),
    kit.blast("medium", 0.55),
    { name = "BulletPool", active = false, weapons.turretBullet(self.bullet or SmallWingTurretBullet) },
    options.hatch and ClipPlayer { clips = { TurretArrival = hatchOpening("Normal/" .. options.name .. "/Gun") } },
  })
  return holder
end

-- Laser guns

local BEAM_LENGTH = 49

--- The clip of a laser gun: it warns along its line for `seconds`, and then fires.
function kit.laserShot(warning, seconds)
  return {
    { warning, "active", { 0, true }, { seconds + 0.3, false } },
    { warning .. "/Line", "scale.x", { 0, 0 }, { 0.25, 1, "OutQuad" } },
    {
      warning .. "/Line", "SpriteRenderer.color.a", { 0, 1 }, { seconds * 0.3, 0.65 }, { seconds * 0.5, 1 },
      { seconds * 0.7, 0.65 }, { seconds * 0.8, 1 }, { seconds * 0.9, 0.65 }, { seconds, 1 },
    },
    { warning .. "/Charge", "scale", { 0, 0 }, { seconds, 0.55, "InQuad" } },
    { warning .. "/Charge", "rotation", { 0, 0 }, { seconds + 0.3, 720, "InQuad" } },
    events = { { seconds, "FireLaser" } },
  }
end

function kit.laserWarning(muzzle)
  return kit.with(weapons.laserWarning(BEAM_LENGTH), { position = muzzle })
end

function kit.laser(muzzle)
  return kit.with(weapons.laser {
    name = "Laser", beam = "Beam", length = BEAM_LENGTH, charge = 0.3,
  }, { position = muzzle })
end

function Workshop:laserGun(options)
  local function piece(name, art, order)
    art = "boss-guns/laser-" .. art
    return self:sprite(name, art, order, { self:flash("Hit", art .. "-hit", kit.GUN + 4) })
  end
  return {
    name = options.name,
    position = options.offset,
    layer = "BossPart",
    CircleCollider { radius = 1.45, enabled = false },
    self:part(options.class, {
      wholeParent = "../../..", explosion = "../../Explosion", targetMark = "Mark", laserEvent = "../..",
      laserInitialTime = options.firstShot,
    }, options.fields),
    piece("Barrel", "barrel", kit.GUN),
    piece("Root", "root", kit.GUN + 1),
    piece("Body", "body", kit.GUN + 2),
    self:mark(1, "boss-guns/laser-lit"),
    kit.laserWarning(kit.at(0, 84)),
  }
end

--- A laser gun on an engine. Without a `class` there is only the engine, and `instead` on it.
---   name, offset    of the part, and its place on the engine
---   engine, wreck   the two looks of the engine
---   firstShot       seconds after it is armed
---   fields          for its component, besides those of every laser gun
function Workshop:laserMount(options)
  local normal = { name = "Normal", options.engine }
  local damaged = { name = "Damaged", active = false, options.wreck }
  local mount = { name = "AnimationHolder", normal, damaged }
  if not options.class then
    kit.with(normal, { options.instead })
    return mount
  end
  local offset = options.offset or { 0, 0 }
  kit.with(normal, { self:laserGun(options) })
  kit.with(damaged, { self:sprite("GunWreck", "boss-guns/laser-wreck", kit.GUN, { position = offset, rotation = 14 }) })
  return kit.with(mount, {
    ClipPlayer { clips = { LaserGunFire = kit.laserShot("Normal/" .. options.name .. "/Warning", 1.1) } },
    FireLaserEvent { Laser = "Laser", LaserDuration = self.laserSeconds },
    kit.laser({ offset[1], offset[2] + kit.at(0, 84)[2] }),
    kit.blast("large", 0.8),
  })
end

--- The fields of a laser gun on a wing.
function kit.wingLaserFields(fields)
  return kit.with({
    EngineHit = "../EngineHit", LaserGunRootHit = "Root/Hit", LaserGunHit = "Barrel/Hit", LaserGunBodyHit = "Body/Hit",
    LaserGunFire = "../..", LaserGunEngineDamaged = "../../Damaged",
  }, fields)
end

--- A laser gun of a ship or a tank, on a pod whose paint is named `paintName`.
function Workshop:podLaser(paintName, options)
  return self:laserMount(kit.with({
    engine = {
      self:painted(paintName, "boss-guns/laser-pod", kit.MOUNT),
      self:flash("EngineHit", "boss-guns/laser-pod-paint", kit.MOUNT + 2, 0.6),
    },
    wreck = self:painted("ColorBossShipEngineDamaged", "boss-guns/laser-pod-damaged", kit.MOUNT),
    instead = self:plate(),
  }, options))
end

-- Main guns

--- A main gun. `shape` holds what is seen of it, and `arrival` is the clip that brings it out.
function Workshop:mainGun(options)
  options.arrival.events = { { 0.8, "CanFireAgainRegularAttack" } }
  return kit.with({
    name = options.name,
    position = options.position,
    layer = "BossPart",
    options.collider,
    ClipPlayer { clips = { [options.clip] = options.arrival } },
    MainGunFireEvent {
      mainGunWeapon = "res:BossWeapon/RegularVolley",
      uniqueWeapon = "res:BossWeapon/PlaneUniqueWeapon" .. options.weapon,
    },
    self:part(options.class, { wholeParent = "Gun", targetMark = "Mark" }, options.fields),
  }, options.shape)
end

--- The main gun of a ship or a tank: a mortar that rises through two doors.
function Workshop:siloGun(options)
  local function door(side)
    return self:sprite("Door" .. side.name, "boss-guns/silo-door", kit.MOUNT + 1, { scale = { side.x, 1 } })
  end
  local arrival = {
    { "Gun", "scale", { 0.25, 0 }, { 0.8, 1, "OutBack" } },
    { "Gun", "rotation", { 0.25, -135 }, { 0.8, 0, "OutQuad" } },
  }
  for _, side in ipairs(kit.SIDES) do
    arrival[#arrival + 1] = { "Door" .. side.name, "position.x", { 0, 0 }, { 0.4, side.x * 1.1, "InOutQuad" } }
    arrival[#arrival + 1] = { "Door" .. side.name, "scale.x", { 0, side.x }, { 0.4, 0, "InOutQuad" } }
  end
  options.fields.mainGunHit = "Gun/Hit"
  return self:mainGun(kit.with({
    collider = CircleCollider { radius = 2.4, enabled = false },
    arrival = arrival,
    shape = {
      self:sprite("Silo", "boss-guns/silo", kit.MOUNT),
      door(kit.SIDES[1]),
      door(kit.SIDES[2]),
      self:sprite("Gun", "boss-guns/mortar", kit.GUN, {
        scale = 0, self:flash("Hit", "boss-guns/mortar-hit", kit.GUN + 1),
      }),
      self:mark(1.8, "boss-guns/lamp"),
    },
  }, options))
end

return kit
