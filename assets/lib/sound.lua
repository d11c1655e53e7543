-- The two sound players, ready to be put in a scene. Levels are set in the recipes, so every source is at full volume.
local sound = {}

local function once(clip)
  return { clip = clip }
end

local function loop(clip)
  return { clip = clip, loop = true }
end

-- Gives each source a child named after the field that refers to it.
local function player(name, component, fields, sources)
  local names = {}
  for field in pairs(sources) do names[#names + 1] = field end
  table.sort(names)

  local children = {}
  for i, field in ipairs(names) do
    fields[field] = field
    children[i] = { name = field, AudioSource(sources[field]) }
  end
  return { name = name, component(fields), children }
end

local gameSources = {
  coinCollect = once "sounds/collect-coin",
  buttonClick = once "sounds/button-click",
  upgradePlane = once "sounds/upgrade-plane",
  doorClosing = once "sounds/door-closing",
  doorOpening = once "sounds/door-opening",
  cloudsPassing = once "sounds/clouds-passing",
  fireBullet = once "sounds/fire-bullet",
  launchBlades = once "sounds/launch-blades",
  launchBomb = once "sounds/launch-bomb",
  collectStar = once "sounds/collect-star",
  collectPowerUp = once "sounds/collect-power-up",
  noMoreWeapons = once "sounds/no-more-weapons",
  bossPlaneArrival = once "sounds/boss-plane-arrival",
  dialogPopupArrival = once "sounds/dialog-popup-arrival",
  dialogTextTyping = once "sounds/dialog-text-typing",
  shipExplode = once "sounds/ship-explode",
  tankExplode = once "sounds/tank-explode",
  dialogTextTypingBoss = once "sounds/dialog-text-typing-boss",
  bossPlaneMovement = loop "sounds/boss-plane-movement",
  enemyPlaneExplode = once "sounds/enemy-plane-explode",
  turretExplode = once "sounds/turret-explode",
  launchLaser = once "sounds/launch-laser",
  launchTesla = once "sounds/launch-tesla",
  notEnoughStars = once "sounds/not-enough-stars",
  bossUniqueAttack = once "sounds/boss-unique-attack",
  logoGlow = once "sounds/logo-glow",
  playerHit = once "sounds/player-hit",
  enemyHit = once "sounds/enemy-hit",
  bossTankMovement = loop "sounds/boss-tank-movement",
  meteorMovement = once "sounds/meteor-movement",
  bossShipMovement = loop "sounds/boss-ship-movement",
  enemyFire = once "sounds/enemy-fire",
  bossMainGunFire = once "sounds/boss-main-gun-fire",
  missileLaunch = once "sounds/missile-launch",
  menuMusic = loop "music/menu-music",
  gameplayMusic = loop "music/gameplay-music",
  bossMusic = loop "music/boss-music",
  stageClear = once "sounds/stage-clear",
  gameOver = once "sounds/game-over",
  activateWeapon = once "sounds/activate-weapon",
  bossTime = once "sounds/boss-time",
  enemyLaser = once "sounds/enemy-laser",
  planeResurrect = once "sounds/plane-resurrect",
  bossTurretHit = once "sounds/boss-turret-hit",
  bossTurretExplosion = once "sounds/boss-turret-explosion",
  quilloPlaneExplode = once "sounds/quillo-plane-explode",
  bossExplosion = once "sounds/boss-explosion",
  goblinLaugh = once "sounds/goblin-laugh",
  bombCountdown = once "sounds/bomb-countdown",
  bombLaunchMissiles = once "sounds/bomb-launch-missiles",
  bombBroken = loop "sounds/bomb-broken",
  goblinTesla = loop "sounds/goblin-tesla",
  goblinMaceSwinging = loop "sounds/goblin-mace-swinging",
  goblinMaceHit = once "sounds/goblin-mace-hit",
  helicopterMoving = loop "sounds/helicopter-moving",
  BossUniqueBlades = once "sounds/boss-unique-blades",
}

local comicSources = {
  beepSound = once "sounds/comic/beep",
  swoosh1 = once "sounds/comic/swoosh-1",
  swoosh2 = once "sounds/comic/swoosh-2",
  swoosh3 = once "sounds/comic/swoosh-3",
  swoosh4 = once "sounds/comic/swoosh-4",
  clickToAnswer = once "sounds/comic/click-to-answer",
  comicMusic = loop "music/comic-music",
}

-- The first one to start lasts for the whole run; any later one removes itself.
function sound.player()
  return player("SoundManager", SoundManager, { musicSources = { "menuMusic", "gameplayMusic", "bossMusic" } }, gameSources)
end

function sound.comicPlayer()
  return player("SoundManager_ComicScene", SoundManager_ComicScene, {}, comicSources)
end

return sound
