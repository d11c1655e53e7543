-- Galdrim's plane as he flies it before he is shot down: armoured, and with every gun.
local hero = require "hero"
local superweapons = require "superweapons"

local function sprite(name, order, enabled)
  return SpriteRenderer { sprite = "hero/" .. name, sortingLayer = "Hero", sortingOrder = order, enabled = enabled }
end

local function guns(name, art)
  return { name = name, active = false, sprite(art, 3) }
end

local plane = {
  {
    name = "QuilloPlane", sprite("plane-0", 2),
    hero.hitFlash(), hero.scarf(), hero.part("Vapour", sprite("vapour", 1)),
  },
  {
    name = "Elipse", position = { 0, 2.18 }, sprite("propeller-a", 3),
    ClipPlayer {
      autoplay = true,
      clips = {
        QuilloPlaneElipseRotationAnimation = {
          wrap = "Loop", { ".", "SpriteRenderer.sprite", frames = { "hero/propeller-a", "hero/propeller-b" }, fps = 20 },
        },
      },
    },
  },
  {
    name = "GunsHolder",
    { name = "MainGuns", guns("Level4", "main-guns") },
    { name = "WingGuns", guns("Level3", "wing-guns") },
    guns("SideGuns", "side-guns"),
  },
  { name = "PlaneShadow", position = { 1.3, -1.9 }, SpriteRenderer { sprite = "hero/shadow", sortingLayer = "Shadows" } },
}

local vanish = {}
for index, name in ipairs { "QuilloPlane", "Elipse", "GunsHolder" } do
  vanish[index] = { "AnimationHolder/" .. name, "active", { 0, false } }
end

local components = {
  Tut_PlaneManager(superweapons.wired()), Tut_QuilloPlane(hero.wired {}), ClipPlayer { clips = { Vanish = vanish } },
}

return {
  hero.body(components, plane, { { 0, "Play", "Vanish", target = ".." } }),
  {
    name = "PlaneReferences",
    { name = "QuilloPlaneArmor3Gameplay", sprite("plane-armoured", 0, false) },
    { name = "QuilloPlaneArmor3HIT", sprite("plane-hit", 0, false) },
  },
}
