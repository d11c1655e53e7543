-- The hero's plane. Lengths are world units.
local arsenal = require "skills.arsenal"
local fx = require "fx"
local superweapons = require "superweapons"

local hero = {}

local SKINS = 7

local function sprite(name, order, more)
  more = more or {}
  return SpriteRenderer {
    sprite = "hero/" .. name, sortingLayer = more.layer or "Hero", sortingOrder = order,
    enabled = more.enabled, color = more.color,
  }
end

local function loop(clip)
  clip.wrap = "Loop"
  return ClipPlayer { autoplay = true, clips = { Loop = clip } }
end

-- A part of the plane that blinks with it.
function hero.part(name, picture, options)
  options = options or {}
  return {
    name = name, position = options.position, active = options.active,
    WingFire {}, options.clip and loop(options.clip) or false,
    { name = "Sprite", picture },
  }
end

function hero.scarf()
  return hero.part("Scarf", sprite("scarf", 3), {
    position = { 0.2, -0.72 },
    clip = {
      { "Sprite", "rotation", { 0, -4 }, { 0.15, -26, "InOutSine" }, { 0.3, -4, "InOutSine" } },
      { "Sprite", "scale", { 0, 1 }, { 0.1, { 1.08, 0.85 } }, { 0.2, { 0.95, 1.05 } }, { 0.3, 1 } },
    },
  })
end

function hero.hitFlash()
  return { name = "PlaneHIT", sprite("plane-hit", 4, { enabled = false, color = "#ffd8d0d0" }) }
end

-- What every skin has, to go below an object with a sprite of its own.
local function trimmings()
  return {
    hero.part("PlaneShadow", sprite("shadow", 0, { layer = "Shadows" }), { position = { 1.3, -1.9 } }),
    hero.part("Propeller", sprite("propeller-a", 3), {
      position = { 0, 2.18 },
      clip = { { "Sprite", "SpriteRenderer.sprite", frames = { "hero/propeller-a", "hero/propeller-b" }, fps = 20 } },
    }),
    hero.scarf(),
    hero.hitFlash(),
  }
end

-- Flames of some size at each of `places`, which show for a moment when the gun fires.
local function muzzle(name, y, size, places)
  local flames = { name = "Flames", active = false }
  local clip = { { "Flames", "active", { 0, true }, { 0.09, false } } }
  for index, place in ipairs(places) do
    local flame = "Flame" .. index
    flames[index] = { name = flame, position = { place[1], place[2] }, rotation = place.turn, sprite("flash", 4) }
    clip[index + 1] = { "Flames/" .. flame, "scale", { 0, 0.7 * size }, { 0.03, 1.15 * size }, { 0.09, 0.5 * size } }
  end
  return { name = name, position = { 0, y }, ClipPlayer { clips = { Fire = clip } }, flames }
end

local function shield()
  return {
    name = "Shield", tag = "Shield", layer = "Shield", active = false,
    Bomb {}, CircleCollider { radius = 3.4 },
    { name = "Bubble", sprite("shield", 5) },
    { name = "ShieldHIT", sprite("shield-hit", 6, { enabled = false }) },
    loop {
      { "Bubble", "scale", { 0, 1 }, { 0.4, 1.05, "InOutSine" }, { 0.8, 1, "InOutSine" } },
      { "Bubble", "SpriteRenderer.color.a", { 0, 1 }, { 0.4, 0.78, "InOutSine" }, { 0.8, 1, "InOutSine" } },
    },
  }
end

-- Rings close in on the plane, one after the other.
local function magnet()
  local function ring(name, start)
    local clip = {
      { ".", "scale", { 0, 2 }, { 1.2, 0.55, "InQuad" } },
      { ".", "rotation", { 0, start }, { 1.2, start + 70 } },
      { ".", "SpriteRenderer.color.a", { 0, 0 }, { 0.5, 0.8 }, { 1, 0.8 }, { 1.2, 0 } },
    }
    return { name = name, sprite("magnet-ring", 0), loop(clip) }
  end
  return {
    name = "Magnet", tag = "Magnet", layer = "Magnet", active = false,
    CircleCollider { radius = 10 },
    ring("Outer", 0), { name = "Inner", scale = 0.7, ring("Ring", 22) },
  }
end

-- The hero's root object, which carries `components`. `plane` is what is seen of him, and `onDeath` are events for the
-- clip of his death.
function hero.body(components, plane, onDeath)
  local death = { { "Explosion", "active", { 0, true }, { 2, false } }, events = onDeath }
  return {
    name = "Hero", tag = "Player", layer = "Hero", position = { 0, -8, -35 },
    components,
    EdgeCollider { points = { { 0, -0.7 }, { 0, 0.8 } }, radius = 1 },
    {
      name = "AnimationHolder",
      ClipPlayer { clips = { QuilloPlaneDeath = death } },
      plane,
      muzzle("FirePosition", 1.9, 1, { { -0.5, 0.1 }, { 0.5, 0.1 } }),
      muzzle("WingFirePosition", 1.5, 1, { { -1.27, 0 }, { 1.27, 0 } }),
      muzzle("SideFirePosition", 0.2, 0.8, { { -1.9, 0.7, turn = 30 }, { 1.9, 0.7, turn = -30 } }),
      shield(),
      magnet(),
      fx.explosion { size = "large", color = "#ee3b35", active = false },
    },
    superweapons.carried(),
  }
end

-- The fields that tie a hero to the HUD and to his hit flash, added to `fields`.
function hero.wired(fields)
  fields.healthBar, fields.healthText = "#QuilloHealthBar", "#HealthBarText"
  fields.armorBar, fields.armorText, fields.armorDisplay = "#QuilloArmorBar", "#ArmorBarText", "#QuilloArmor"
  fields.scoreText, fields.planeHit = "#ScoreText", "#PlaneHIT"
  return fields
end

-- The hero of a stage, in the skin that the player has chosen.
function hero.stage()
  local ship = { name = "Ship", sprite("vapour", 1), trimmings() }
  local models = {}
  for skin = 0, SKINS - 1 do
    table.insert(ship, hero.part("Skin" .. skin, sprite("plane-" .. skin, 2), { active = false }))
    table.insert(models, "AnimationHolder/Ship/Skin" .. skin)
  end
  local controller = superweapons.wired()
  local skills = arsenal(controller)
  local body = hero.body({
    ShipActivation { ships = models },
    PlaneManager(controller),
    QuilloPlane(hero.wired { starsText = "#StarsText" }),
  }, ship)
  table.insert(body, skills)
  return body
end

return hero
