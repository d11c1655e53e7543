-- The pools of the hero's bullets.
local bullets = {}

-- Enough bullets for the quickest gun to find a free one from anywhere on the stage.
local POOL_SIZE = 6
local PARKED = { -35, 0 }

-- For each gun: the component and tag of its bullets, how far from the middle a shot starts, and how far out it flies.
local guns = {
  main = { pool = "BulletPool", class = Bullet, tag = "PlayerBullet", mark = MainGunDamage, start = 0.5, out = 0 },
  wing = { pool = "WingBulletPool", class = Bullet, tag = "WingBullet", mark = WingGunDamage, start = 1.27, out = 0.45 },
  side = { pool = "SideBulletPool", class = SideBullet, tag = "SideBullet", mark = SideGunDamage, start = 0.5, out = 1.2 },
}

local function shot(gun, look, side, name)
  local scale = look.scale or 1
  local launch = {
    { name, "scale", { 0, 0.45 * scale }, { 0.07, scale, "OutQuad" } },
    { name, "position.x", { 0, 0 }, { 0.08, side * gun.out, "OutQuad" } },
  }
  return {
    name = side < 0 and "Left" or "Right", position = { side * gun.start, 0 },
    ClipPlayer { clips = { Launch = launch } },
    {
      name = name, tag = gun.tag,
      look.sprite and SpriteRenderer { sprite = look.sprite, sortingLayer = "HeroShots", flipX = side > 0 } or false,
      BoxCollider { size = { 0.7, 1.5 }, fast = true },
      gun.mark {},
      look.extras or false,
    },
  }
end

-- The pool of the gun "main", "wing" or "side". `look` has the shots' sprite and scale, and `extras` for each to carry;
-- its `class` replaces the bullets' component and its `count` their number.
function bullets.pool(gunName, look)
  local gun = guns[gunName]
  local bullet = {
    name = "Bullet", position = PARKED,
    (look.class or gun.class) {},
    shot(gun, look, -1, "Bullet_L"),
    shot(gun, look, 1, "Bullet_R"),
  }
  local pool = { name = gun.pool, layer = "HeroWeapon" }
  for index = 1, look.count or POOL_SIZE do pool[index] = bullet end
  return pool
end

-- The standard shots grow with every level, and change their shape every few.
local shapes = {
  main = { [0] = 1, 1, 2, 2, 3, 3, 3, 4, 4, 5, 5 },
  wing = { 1, 1, 1, 2, 2, 2, 3, 3, 3, 3 },
  side = { 1, 1, 1, 2, 2, 2, 3, 3, 3, 3 },
}

function bullets.standardLook(gunName, level)
  return { sprite = ("hero/%s-%d"):format(gunName, shapes[gunName][level]), scale = 1.2 + 0.025 * level }
end

function bullets.standard(gunName, level)
  return bullets.pool(gunName, bullets.standardLook(gunName, level))
end

return bullets
