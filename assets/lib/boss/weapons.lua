-- What the bosses fire. Each weapon removes itself when its clip ends.
local fx = require "fx"

local weapons = {}

-- A weapon that is let go in the world falls behind its boss by about this many units a second.
local SCROLL_SPEED = 4
local LAUNCH_INTERVAL = 0.5

local function sprite(name, order, more)
  more = more or {}
  more.sprite, more.sortingLayer, more.sortingOrder = "boss-guns/" .. name, "EnemyShots", order
  return SpriteRenderer(more)
end

local function toward(degrees, distance)
  return { math.cos(math.rad(degrees)) * distance, math.sin(math.rad(degrees)) * distance }
end

local function spin(path, degreesPerSecond, seconds)
  return { path, "rotation", { 0, 0 }, { seconds, degreesPerSecond * seconds } }
end

-- A track that grows a shot as it leaves the gun and shrinks it away at the end.
local function swell(path, size, seconds)
  return { path, "scale", { 0, 0.3 }, { 0.3, size, "OutQuad" }, { seconds - 0.25, size }, { seconds, 0 } }
end

local function weapon(options)
  local clip = options.tracks or {}
  clip.events = clip.events or {}
  table.insert(clip.events, { options.seconds, "DeleteThisObject" })
  return {
    name = options.name,
    layer = "EnemyBullet",
    EnemyDeleteEvent {},
    ClipPlayer { autoplay = not options.waits, clips = { [options.clip or "Attack"] = clip } },
    options.sound and AudioSource { clip = "sounds/" .. options.sound },
    options.children,
  }
end

function weapons.turretBullet(class)
  return {
    name = "TurretBullet",
    layer = "EnemyBullet",
    sprite("shot", 2),
    CircleCollider { radius = 0.33 },
    EnemyDamage {},
    class {},
  }
end

-- Lasers. They point down.

local function beamSprite(art, width, length, order)
  return sprite(art, order, { drawMode = "Tiled", size = { width, length } })
end

function weapons.laserWarning(length)
  return {
    name = "Warning",
    active = false,
    { name = "Line", position = { 0, -length / 2 }, beamSprite("laser-warning", 1.547, length, 0) },
    { name = "Charge", sprite("flare", 1) },
  }
end

local CRACKLE = {
  wrap = "Loop",
  { ".", "SpriteRenderer.flipX", { 0, false }, { 0.06, true }, { 0.18, false } },
  { ".", "SpriteRenderer.flipY", { 0, false }, { 0.12, true }, { 0.24, false } },
}
local GLARE = {
  wrap = "Loop",
  { "Flare", "rotation", { 0, 0 }, { 0.5, 360 } },
  { "Flare", "scale", { 0, 0.75 }, { 0.12, 0.9 }, { 0.25, 0.7 }, { 0.37, 0.95 }, { 0.5, 0.75 } },
}

local function flare(name, y)
  return {
    name = name, position = { 0, y }, active = false,
    ClipPlayer { autoplay = true, clips = { Glare = GLARE } },
    { name = "Flare", sprite("flare", 1) },
  }
end

--- A beam that is a harmless thread for the first `charge` seconds. Played backward, its clip draws it in again.
function weapons.laser(options)
  local beam, length, charge = options.beam, options.length, options.charge
  local launch = {
    { beam, "active", { 0, false }, { 0.01, true } },
    { beam, "scale.x", { 0, 0.08 }, { charge, 0.16 }, { charge + 0.1, 1, "OutBack" } },
    { beam, "BoxCollider.enabled", { 0, false }, { charge + 0.05, true } },
  }
  local laser = {
    name = options.name,
    layer = "EnemyBullet",
    {
      name = beam, tag = "Laser", position = { 0, -length / 2 }, active = false,
      beamSprite("laser-beam", 2.953, length, 0),
      BoxCollider { size = { 1, length }, enabled = false },
      EnemyDamage {},
      ClipPlayer { autoplay = true, clips = { Crackle = CRACKLE } },
    },
  }
  for index, y in ipairs(options.flares or { 0 }) do
    local name = "Glare" .. index
    laser[#laser + 1] = flare(name, y)
    launch[#launch + 1] = { name, "active", { 0, false }, { 0.01, true } }
    launch[#launch + 1] = { name, "scale", { 0, 0.4 }, { charge, 0.5 }, { charge + 0.1, 1 } }
  end
  laser[#laser + 1] = ClipPlayer { autoplay = options.autoplay, clips = { LaserLaunch = launch } }
  return laser
end

--- Four beams in a cross. They end short of the bottom of the view, which is the place to wait them out.
function weapons.fourLasers(name)
  local reach, arms = 14, {}
  for arm = 1, 4 do
    arms[arm] = {
      name = "Arm" .. arm,
      rotation = arm * 90 + 45,
      {
        name = "LaserHolder",
        position = { 0, -1.2 },
        weapons.laser {
          name = "AnimationHolder", beam = "LaserOrange", length = reach, charge = 0.75, autoplay = true,
          flares = { 0, -reach },
        },
      },
    }
  end
  return weapon { name = name, seconds = 6.9, sound = "enemy-laser", children = arms }
end

-- Volleys

-- Shots that fly out from one point. `shots` lists { the holder's rotation, the shot's heading within it }.
local function fan(options, shots)
  options.children, options.tracks, options.waits = {}, {}, true
  for index, shot in ipairs(shots) do
    local holder = "Holder" .. index
    options.children[index] = {
      name = holder,
      rotation = shot[1],
      {
        name = "Shot", rotation = shot[2] + 90,
        sprite(options.art, 2), CircleCollider { radius = options.radius }, EnemyDamage {}, VolleyShot {},
      },
    }
    local path = holder .. "/Shot"
    table.insert(options.tracks, {
      path, "position", { 0, { 0, 0 } }, { options.seconds, toward(shot[2], options.range) },
    })
    table.insert(options.tracks, swell(path, options.size, options.seconds))
  end
  return weapon(options)
end

--- A ring of twelve.
function weapons.volley()
  local shots = {}
  for index = 1, 12 do shots[index] = { index * 30, 0 } end
  return fan({
    name = "RegularVolley", clip = "MainGunBulletTrajectory_Animation", art = "shot", size = 1.4, radius = 0.33,
    seconds = 3, range = 38,
  }, shots)
end

--- Six crescents downward and one to each side. The six holders stand only ten degrees apart, so each shot veers off
--- its holder's line to leave room between them.
function weapons.waves(name)
  local shots = {}
  for index = 1, 6 do shots[index] = { 300 - 10 * index, (3.5 - index) * 21 } end
  shots[7], shots[8] = { 180, 0 }, { 0, 0 }
  return fan({ name = name, art = "crescent", size = 1, radius = 0.5, seconds = 3.4, range = 30 }, shots)
end

-- Weapons that are launched one piece after another

local function salvo(options, count, piece)
  options.children = {}
  for index = 1, count do
    options.children[index] = piece(index, (index - 1) * LAUNCH_INTERVAL * SCROLL_SPEED + 2)
  end
  return weapon(options)
end

local ROCKET_CLIPS = {
  Launch = { { "Rocket", "scale", { 0, 0.2 }, { 0.25, 1, "OutBack" } }, events = { { 0.4, "AutoDestruct" } } },
  Death = {
    { "Rocket", "active", { 0, false } },
    { "Explosion", "active", { 0, true } },
    events = { { 0.7, "DeleteThisObject" } },
  },
}

--- Four rockets that swing out to the sides and home in for three seconds.
function weapons.rockets(name)
  return salvo({ name = name, seconds = 6.5, sound = "missile-launch" }, 4, function(index, y)
    return {
      name = "RocketHolder" .. index, position = { 0, y }, active = false,
      {
        name = "AnimationHolder",
        rotation = index % 2 == 0 and 75 or -75,
        Homming { speed = 7.5, speedOfRotation = 1.1 },
        EnemyDeleteEvent {},
        ClipPlayer { default = "Launch", autoplay = true, clips = ROCKET_CLIPS },
        {
          name = "Rocket", tag = "LongBullet",
          sprite("rocket", 2), CircleCollider { radius = 0.5, offset = { 0, -0.4 } }, EnemyDamage {},
          fx.smokeTrail { position = { 0, 1.8 }, rotation = 180 },
        },
        fx.explosion { size = "small", active = false, color = "#ff1f4f" },
      },
    }
  end)
end

local BLADE_FLIGHT = {
  {
    "AnimationHolder", "position", { 0, { 0, 0 } }, { 1, { 2, -8 } }, { 2, { -2, -19 } }, { 3.4, { 2, -38 } },
    smooth = true,
  },
  swell("AnimationHolder", 1, 3.4),
  spin("AnimationHolder/BladeHolderRotation", -900, 3.4),
}

--- Six saw blades that wobble along their lines.
function weapons.blades(name)
  return salvo({ name = name, seconds = 6.5, sound = "boss-unique-blades" }, 6, function(index, y)
    return {
      name = "BladeHolder" .. index, position = { 0, y }, active = false,
      ClipPlayer { autoplay = true, clips = { Fly = BLADE_FLIGHT } },
      {
        name = "AnimationHolder",
        {
          name = "BladeHolderRotation",
          { name = "EnemyBlades", tag = "Blades", sprite("blade", 2), CircleCollider { radius = 1.1 }, EnemyDamage {} },
        },
      },
    }
  end)
end

-- Weapons that stay with their boss

--- Eight balls of lightning that spiral outward.
function weapons.tesla(name)
  local seconds, balls, tracks = 6, {}, {}
  for index = 1, 8 do
    local ball = "Ball" .. index
    balls[index] = { name = ball, tag = "Laser", sprite("tesla", 2), CircleCollider { radius = 0.8 }, EnemyDamage {} }
    local path = { ball, "position", smooth = true }
    for step = 0, seconds do path[#path + 1] = { step, toward(index * 45 + 52 * math.sqrt(step), step * 5.2) } end
    for _, track in ipairs {
      path, swell(ball, 1.15, seconds), spin(ball, 1300, seconds),
    } do tracks[#tracks + 1] = track end
  end
  return weapon { name = name, seconds = seconds, sound = "launch-tesla", children = balls, tracks = tracks }
end

local BOMB_TARGETS = {
  { 0, -12 }, { -9, -8 }, { 9, -8 }, { -5.5, -17.5 }, { 5.5, -17.5 }, { 0, -9 }, { -11, -15 }, { 11, -15 },
}

-- A bomb is lobbed at a marked spot, where it goes off 1.7 s later.
local function bombTracks(tracks, holder, target, thrown)
  local landed = thrown + 1.7
  for _, track in ipairs {
    { "Bomb", "active", { 0, false }, { thrown, true }, { landed, false } },
    { "Bomb", "position", { thrown, { -target[1], -target[2] } }, { landed - 0.3, { 0, 0 }, "OutQuad" } },
    {
      "Bomb", "scale", { thrown, 0.5 }, { thrown + 0.6, 1.5, "OutQuad" }, { landed - 0.3, 0.9, "InQuad" },
      { landed, 1.2 },
    },
    { "Bomb", "rotation", { thrown, 0 }, { landed - 0.3, 360, "OutQuad" } },
    { "Warning", "active", { 0, false }, { thrown, true }, { landed, false } },
    { "Warning", "scale", { thrown, 0 }, { thrown + 0.3, 1, "OutBack" } },
    { "Warning", "rotation", { thrown, 0 }, { landed, 120, "InQuad" } },
    { "Blast", "active", { 0, false }, { landed, true }, { landed + 0.3, false } },
    { "Blast", "scale", { landed, 0.4 }, { landed + 0.15, 1, "OutQuad" } },
    { "Blast", "SpriteRenderer.color.a", { landed + 0.12, 1 }, { landed + 0.3, 0 } },
    { "Explosion", "active", { 0, false }, { landed, true } },
  } do
    track[1] = holder .. "/" .. track[1]
    tracks[#tracks + 1] = track
  end
  table.insert(tracks.events, { landed, "EnemyExplode", target = holder })
end

function weapons.bombs(name)
  local bombs, tracks = {}, { events = {} }
  for index, target in ipairs(BOMB_TARGETS) do
    bombs[index] = {
      name = "BombHolder" .. index,
      position = target,
      LogoGlow {},
      { name = "Warning", active = false, sprite("blast-warning", 0) },
      { name = "Bomb", active = false, sprite("bomb", 2) },
      {
        name = "Blast", active = false, sprite("blast", 1), CircleCollider { radius = 2.7 },
        EnemyDamage { damage = 150 },
      },
      fx.explosion { active = false, color = "#565a7e" },
    }
    bombTracks(tracks, bombs[index].name, target, 0.01 + (index - 1) * 0.45)
  end
  return weapon { name = name, seconds = 6, children = bombs, tracks = tracks }
end

return weapons
