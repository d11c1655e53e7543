-- What enemies fire, swing and trail, other than the pooled shots. All of it points down its own -y.
local fx = require "fx"
local parts = require "enemies.parts"

local weapons = {}

local SHOT_RANGE = 56 -- units: across the whole view, from anywhere in it
local BURN_DAMAGE = 20 -- of lightning, ten times a second

local function shotSprite(id, order)
  return parts.sprite(id, { sortingLayer = "EnemyShots", sortingOrder = order })
end

local function longBullet(name, sprite, extra)
  return {
    name = name, tag = "LongBullet", layer = "EnemyBullet", active = false,
    shotSprite(sprite), CircleCollider { radius = 0.35, offset = { 0, -0.2 } }, EnemyDamage { damage = 25 }, extra,
  }
end

local function straightFlight(name, muzzle, speed)
  return {
    { name, "active", { 0, true } },
    { name, "position", { 0, { 0, -muzzle } }, { SHOT_RANGE / speed, { 0, -SHOT_RANGE } } },
    { name, "scale", { 0, 0.3 }, { 0.12, 1 } },
  }
end

--- `count` angles, `step` degrees apart and centred on `middle`.
function weapons.fan(count, step, middle)
  local angles = {}
  for index = 1, count do angles[index] = (middle or 0) + (index - (count + 1) / 2) * step end
  return angles
end

--- A gun beside a body, with a salvo for each of the `volleys` ({time, angles}), and the tracks that fire them from a
--- clip that reaches the gun's parent by `prefix`. A volley's shots leave `gap` seconds apart, each with the event
--- `onLeaving` if that is given.
function weapons.battery(options)
  local name = options.bullet or "LongBullet"
  local flight = straightFlight(name, options.muzzle or 1.6, options.speed or 10)
  flight.events = options.onLeaving and { { 0, options.onLeaving } }
  local bullet = {
    name = "AnimationHolder", ClipPlayer { clips = { Fly = flight } }, options.onLeaving and LogoGlow {} or false,
    longBullet(name, options.sprite or "long-shot"),
  }
  local mount, tracks = { name = "Mount", options.aimed and TargetPlane {} or false }, {}
  for index, volley in ipairs(options.volleys) do
    local salvo = { name = "Salvo" .. index, active = false, LongBullets { timeBetweenSpawn = options.gap or 0 } }
    for _, angle in ipairs(volley[2]) do salvo[#salvo + 1] = { name = "Barrel", rotation = angle, bullet } end
    mount[#mount + 1] = salvo
    tracks[index] = parts.activeDuring((options.prefix or "") .. "Gun/Mount/" .. salvo.name, { { volley[1] } })
  end
  return { name = "Gun", mount }, tracks
end

--- A single long bullet in a body's load, which flies straight ahead once it is activated.
function weapons.dart(name)
  local flight = straightFlight("LongBullet", 1.4, 17)
  flight.events = { { SHOT_RANGE / 17, "DeleteThisObject" } }
  return {
    name = name, active = false, EnemyDeleteEvent {}, ClipPlayer { autoplay = true, clips = { Fly = flight } },
    longBullet("LongBullet", "long-shot", AutoDestroy {}),
  }
end

local missileClips = {
  Launch = {
    { "Rocket", "scale", { 0, 0.4 }, { 0.25, 1 } },
    events = { { 0, "MissileLaunch" }, { 0, "AutoDestruct" } },
  },
  Death = parts.death("Rocket", { { parts.DEATH_SECONDS, "DestroyEnemy" } }),
}

--- A rack of `rockets` that kicks back as one of them leaves (its clip "Recoil"), until the next rocket brings it home.
function weapons.rack(rockets)
  local recoil = {
    { ".", "position", { 0, { 0, 0 } }, { 0.06, { 0, 0.3 }, "OutQuad" } },
    events = { { 0.5, "HommingRocketHelicopterPosition", target = "HommingMissile" } },
  }
  return { name = "Pods", rockets[1] and ClipPlayer { clips = { Recoil = recoil } } or false, rockets }
end

--- A homing rocket. It turns slowly enough to be outflown, and blows up when its fuel is spent.
function weapons.missile(x, y)
  return {
    name = "HommingMissile", position = { x, y }, active = false,
    Homming { speed = 7, speedOfRotation = 1 }, LogoGlow {},
    ClipPlayer { default = "Launch", autoplay = true, clips = missileClips },
    {
      name = "Rocket", tag = "LongBullet", layer = "EnemyBullet",
      shotSprite("missile"), CircleCollider { radius = 0.5 }, EnemyDamage { damage = 0 },
      { name = "Flame", position = { 0, 0.8 }, scale = 0.7, shotSprite("exhaust", -1) },
      fx.smokeTrail { position = { 0, 1.4 }, rotation = 180 },
    },
    parts.explosion("small", "#ee3b35"),
  }
end

--- The glow of a weapon that is charging or firing.
function weapons.flare(name, y, active)
  return {
    name = name, position = { 0, y }, active = active, scale = 0.75,
    { name = "Star", shotSprite("flare", 2), parts.flicker(0.65) },
  }
end

--- Makes an object burn the hero for as long as he touches its collider.
function weapons.burning(object, damage)
  object.tag, object.layer = "Laser", "EnemyBullet"
  return parts.append(object, { EnemyDamage { damage = damage or BURN_DAMAGE } })
end

--- A stroke of lightning 13.5 units long.
function weapons.bolt(y)
  return weapons.burning {
    name = "Lightning", position = { 0, y }, active = false, shotSprite("bolt"),
    BoxCollider { size = { 0.8, 13 }, offset = { 0, -6.5 } },
    parts.loop { { ".", "scale", frames = { { 1, 1 }, { -0.8, 1 }, { 0.7, 0.97 }, { -1.1, 1 } }, fps = 18 } },
  }
end

--- Lightning along a line; `fields` say where.
function weapons.arcLine(fields)
  fields.sprite, fields.sortingLayer = "enemies/arc", "EnemyShots"
  fields.startWidth, fields.endWidth, fields.tiled, fields.scrollSpeed = 1.5, 1.5, true, 5
  return LineRenderer(fields)
end

--- A laser beam, and the thin line that warns of it.
function weapons.laser(y)
  local SLICE = 0.5625 -- units: the length of the sprites, which are stretched
  local stretch = { 1, 50 / SLICE }
  local beam = weapons.burning({
    name = "Ray", shotSprite("beam-slice"), BoxCollider { size = { 0.9, SLICE }, offset = { 0, -SLICE / 2 } },
    parts.flicker { 0.8, 1 },
  }, 30)
  return {
    { name = "Sight", position = { 0, y }, scale = stretch, active = false, shotSprite("sight-slice") },
    { name = "Beam", position = { 0, y }, scale = stretch, active = false, beam },
  }
end

--- A mine's shock wave, which waits beside its body, and the tracks that spread it in the death clip.
function weapons.blast(radius)
  local SPRITE_RADIUS = 3.3
  local blast = {
    name = "Blast", tag = "MineExplosion", layer = "EnemyBullet", active = false,
    shotSprite("blast"), CircleCollider { radius = SPRITE_RADIUS * 0.85 },
  }
  return blast, {
    { "Blast", "active", { 0, true }, { 0.45, false } },
    { "Blast", "scale", { 0, 0.2 }, { 0.45, radius / SPRITE_RADIUS, "OutCubic" } },
    { "Blast", "SpriteRenderer.color.a", { 0.25, 1 }, { 0.45, 0 } },
  }
end

function weapons.saw(x, y)
  return {
    name = "Saw", tag = "Blades", layer = "EnemyBullet", position = { x, y },
    shotSprite("saw"), CircleCollider { radius = 0.85 }, EnemyDamage { damage = 120 }, parts.spin(-0.4),
  }
end

--- A ball on a chain that swings about its origin.
function weapons.mace(y)
  return {
    name = "Chain", position = { 0, y }, parts.sprite("chain", { sortingOrder = 2 }),
    {
      name = "Mace", tag = "Mace", layer = "EnemyBullet", position = { 0, -6.2 },
      shotSprite("mace"), CircleCollider { radius = 1.1 },
    },
  }
end

return weapons
