-- The names that content may use.
return {
  -- By build index, from 0. The first is opened at launch; 1 to 7 are the stages.
  scenes = { "Splash", "Woods", "Sea", "Ice", "Wasteland", "Jungle", "DarkWoods", "Lava" },

  tags = {
    "MainCamera", "Player", "Spawn", "EnemyKill", "Star", "Magnet", "Shield", "Enemy", "Meteor",
    "PlayerBullet", "WingBullet", "SideBullet", "Laser", "Tesla", "Blades", "Bomb",
    "Skill", "SkillPass", "SkillContinuous", "Mace", "MineExplosion", "LongBullet", "SecretWeapon", "WarpZone",
  },

  -- An object that names no layer is on its parent's.
  layers = {
    "Default", "UI", "ScreenOverlay",
    "Hero",
    "HeroWeapon", -- shots, weapons and skills
    "Shield",
    "BombField",
    "Magnet",
    "Pickup",
    "EnemyPlane", -- whatever the hero can ram
    "EnemyGround",
    "BossPart",
    "EnemyBullet",
    "Spawn", -- the line that rides above the view
    "SpawnTrigger", -- what it sets off
    "EnemyKill", -- the line below the view
    "KillTrigger",
  },

  -- Which layers can touch. It holds both ways.
  contacts = {
    Default = { "Default" },
    Hero = { "EnemyPlane", "EnemyBullet", "Pickup" },
    HeroWeapon = { "EnemyPlane", "EnemyGround", "BossPart" },
    Shield = { "EnemyPlane", "EnemyBullet" },
    BombField = { "EnemyPlane", "EnemyGround", "BossPart", "EnemyBullet" },
    Magnet = { "Pickup" },
    Spawn = { "SpawnTrigger" },
    EnemyKill = { "KillTrigger" },
  },

  -- Back to front.
  sortingLayers = {
    "Ground", "GroundUnits", "Shadows", "Clouds", "Default", "Pickups",
    "HeroShots", "Hero", "Effects", "EnemyShots", "Overlay", "UI",
  },
}
