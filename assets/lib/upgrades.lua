-- The definitions of everything that coins can improve. `all` is in order of id, from 0.

-- The lists of the upgrade screen. Super weapons share the guns' list.
local PLANE, GUNS, BULLETS, SKILLS, SUPER_WEAPONS = 0, 1, 2, 3, 4

local upgrades = { all = {}, withUses = {}, bulletBonus = {} }

local function define(definition)
  table.insert(upgrades.all, definition)
  if definition.PricePerItem then table.insert(upgrades.withUses, definition) end
end

-- The values of levels 0 to 10: `first`, then `second` rising by `step`.
local function values(first, second, step)
  local list = { first }
  for level = 1, 10 do list[level + 1] = second + step * (level - 1) end
  return list
end

local powerUpPrices = { 150, 300, 450, 700, 1000, 1300, 1600, 1900, 2200, 2500 }
local beamPrices = { 500, 750, 900, 1200, 1500, 2000, 2500, 3100, 3800, 5000 }

define {
  Id = 0, Key = "Armor", Name = "Armor", TypeId = PLANE, Image = "icons/armor", unit = "armor",
  Explaination = "Riveted plates that take every hit before your health does.",
  PriceSteps = { 200, 300, 600, 1000, 1500, 2000, 2700, 3500, 5000, 6500 }, Value = values(0, 300, 100),
}
define {
  Id = 1, Key = "Health", Name = "Health", TypeId = PLANE, Image = "icons/health", unit = "HP",
  Explaination = "A sturdier airframe keeps you in the sky for longer.",
  PriceSteps = { 200, 350, 700, 1100, 1600, 2200, 3000, 3900, 5200, 7000 }, Value = values(1000, 1100, 100),
}
define {
  Id = 2, Key = "MainGun", Name = "Main Gun", TypeId = GUNS, Image = "icons/main-gun", unit = "dmg",
  Explaination = "The trusty nose cannon. Every level hits harder and fires faster.",
  PriceSteps = { 200, 400, 800, 1400, 2100, 2900, 4000, 5100, 6300, 8000 }, Value = values(50, 75, 25),
}
define {
  Id = 3, Key = "SideGun", Name = "Side Guns", TypeId = GUNS, Image = "icons/side-gun", unit = "dmg",
  Explaination = "Two more guns that fire outward and catch goblins on your flanks.",
  PriceSteps = { 200, 350, 600, 900, 1200, 1600, 2000, 2500, 3200, 4000 }, Value = values(0, 25, 10),
}
define {
  Id = 4, Key = "WingGun", Name = "Wing Guns", TypeId = GUNS, Image = "icons/wing-gun", unit = "dmg",
  Explaination = "Two more guns that fire straight ahead. Every level hits harder and fires faster.",
  PriceSteps = { 200, 400, 700, 1300, 2000, 2800, 3800, 4900, 6100, 7700 }, Value = values(0, 25, 10),
}
define {
  Id = 5, Key = "DoubleStars", Name = "Double Stars", TypeId = PLANE, Image = "icons/double-stars", unit = "sec",
  Explaination = "While this power-up lasts, every star counts twice.",
  PriceSteps = powerUpPrices, Value = values(4, 5, 1),
}
define {
  Id = 6, Key = "Magnet", Name = "Magnet", TypeId = PLANE, Image = "icons/magnet", unit = "sec",
  Explaination = "While this power-up lasts, nearby stars fly to you.",
  PriceSteps = powerUpPrices, Value = values(4, 5, 1),
}
define {
  Id = 7, Key = "Shield", Name = "Shield", TypeId = PLANE, Image = "icons/shield", unit = "sec",
  Explaination = "While this power-up lasts, nothing can hurt you. Go on, ram them!",
  PriceSteps = powerUpPrices, Value = values(4, 5, 1),
}
define {
  Id = 8, Key = "Blades", Name = "Blades", TypeId = SUPER_WEAPONS, Image = "icons/blades", unit = "dmg",
  Explaination = "Super weapon: whirling blades circle your plane and shred what they touch.",
  PriceSteps = { 400, 600, 800, 1100, 1400, 1800, 2300, 2800, 3300, 4000 }, Value = values(100, 150, 50),
  PricePerItem = 150,
}
define {
  Id = 9, Key = "Bomb", Name = "Bomb", TypeId = SUPER_WEAPONS, Image = "icons/bomb", unit = "dmg",
  Explaination = "Super weapon: one great blast that hits every goblin and clears their shots.",
  PriceSteps = { 600, 800, 1000, 1300, 1700, 2200, 2700, 3400, 4500, 6000 }, Value = values(500, 650, 150),
  PricePerItem = 300,
}
define {
  Id = 10, Key = "Laser", Name = "Laser", TypeId = SUPER_WEAPONS, Image = "icons/laser", unit = "dmg",
  Explaination = "Super weapon: a beam that cuts through everything in front of you.",
  PriceSteps = beamPrices, Value = values(150, 200, 75), PricePerItem = 200,
}
define {
  Id = 11, Key = "Tesla", Name = "Tesla", TypeId = SUPER_WEAPONS, Image = "icons/tesla", unit = "dmg",
  Explaination = "Super weapon: lightning arcs to everything in range.",
  PriceSteps = beamPrices, Value = values(100, 175, 50), PricePerItem = 100,
}

-- A bullet is bought once. It adds `bulletBonus[id]` to the damage of the gun that fires it, except against bosses.
local bullets = {
  { "ember", "Ember", "Glowing coals that burst into cinders." },
  { "frost", "Frost Shard", "Splinters of ice that shatter on impact." },
  { "acorn", "Acorn", "Tumbling acorns, hard as any cannonball." },
  { "thorn", "Thorn", "Barbed bramble darts, fresh from the hedge." },
  { "bubble", "Bubble", "Wobbling soap bubbles with a nasty pop." },
  { "spark", "Spark", "Crackling bolts of bottled lightning." },
  { "stardust", "Stardust", "Twinkling violet stars that scatter into glitter." },
  { "feather", "Feather", "Swaying feathers, far sharper than they look." },
  { "crescent", "Crescent", "Wide slices of moonlight." },
  { "bee", "Bumblebee", "A buzzing line of very cross bees." },
  { "emerald", "Emerald", "Cut gems. Wasted on goblins, but so stylish." },
  { "ring", "Echo Ring", "Pulsing rings of pure noise." },
  { "saw", "Buzz Saw", "Spinning saw blades that strike sparks." },
  { "comet", "Comet", "Little blue comets with long, bright tails." },
  { "prism", "Prism", "Crystal arrowheads that trail a rainbow." },
}
for index, bullet in ipairs(bullets) do
  local icon, name, text = table.unpack(bullet)
  upgrades.bulletBonus[11 + index] = 5 * index
  define {
    Id = 11 + index, Key = "Bullet" .. name:gsub(" ", ""), Name = name, TypeId = BULLETS, Image = "icons/" .. icon,
    Explaination = ("%s All your guns fire them, for +%d damage to goblin waves."):format(text, 5 * index),
    PriceSteps = { 250 + 250 * index }, Value = { 0, 1 }, unit = "owned",
  }
end

-- The damage is that of one hit at level 1. Later skills cost more, to learn and to use.
local skills = {
  { "Quill Storm", 60, "Three rapid streams of golden quills spray the sky ahead." },
  { "Fire Fan", 90, "Volleys of five fireballs curl outward like an opening fan." },
  { "Ice Bomb", 320, "A frozen orb flies ahead and bursts into a ring of piercing shards." },
  { "Dragon Breath", 55, "A roaring cone of flame burns whatever stays inside it." },
  { "Thunder Orbs", 260, "Huge, slow balls of lightning roll straight through every goblin." },
  { "Hornet Swarm", 280, "A swarm of striped missiles that hunt down the nearest goblin." },
  { "Glacier Lances", 170, "Three lanes of long icicles skewer everything in a line." },
  { "Leaf Cyclone", 110, "Razor leaves spiral out from your plane in every direction." },
  { "Rocket Fan", 170, "Salvo after salvo of rockets, in a wide, even fan." },
  { "Sunbeam", 85, "A broad column of sunlight scorches all that it shines on." },
  { "Firework Ring", 220, "Rings of fireworks shoot out on all sides of your plane." },
  { "Twister", 95, "A tornado sweeps from side to side ahead of you." },
  { "Frost Moons", 420, "Three icy moons orbit your plane in ever wider circles." },
  { "Seeker Sparks", 240, "Dozens of swift sparks scatter, then home in on their prey." },
  { "Chestnut Bounce", 600, "Giant spiky chestnuts ricochet across the sky and crush all in their way." },
}
for index, skill in ipairs(skills) do
  local name, damage, text = table.unpack(skill)
  local prices = {}
  for level = 1, 10 do prices[level] = (300 + 100 * index) * (level + 1) // 2 end
  define {
    Id = 26 + index, Key = "Skill" .. name:gsub(" ", ""), Name = name, TypeId = SKILLS,
    Image = "icons/" .. name:lower():gsub(" ", "-"), Explaination = text, unit = "dmg",
    PriceSteps = prices, Value = values(0, damage, damage // 4), PricePerItem = 50 + 10 * index,
  }
end

return upgrades
