-- The pools of the fifteen bullets that can be bought, by id.
local bullets = require "bullets"
local parts = require "skills.parts"
local upgrades = require "upgrades"

local function tumble(seconds) return parts.spin(".", seconds) end
local function sway(degrees, seconds)
  return parts.loop { wrap = "PingPong", { ".", "rotation", { 0, -degrees }, { seconds, degrees, "InOutSine" } } }
end
local function throb(from, to, seconds)
  return parts.loop { wrap = "PingPong", { ".", "scale", { 0, from }, { seconds, to, "InOutSine" } } }
end

-- From id 12 on: the picture, its light, how it moves, and what it leaves behind.
local looks = {
  { "ember", "#ff9420", tail = 4 },
  { "frost", "#8fe8ff", trail = "mote" },
  { "acorn", "#ffc257", motion = tumble(0.35) },
  { "thorn", "#b6f74a", motion = throb({ 1, 1 }, { 0.7, 1.2 }, 0.08) },
  { "bubble", "#bffaff", motion = throb({ 1.25, 0.9 }, { 0.9, 1.2 }, 0.1) },
  { "spark", "#ffee4a", motion = throb({ 1.1, 1 }, { -1.1, 1.15 }, 0.05) },
  { "stardust", "#b48cff", motion = throb(0.85, 1.25, 0.1), trail = "mote" },
  { "feather", "#7dffe8", motion = sway(24, 0.12) },
  { "crescent", "#bcd4ff", motion = throb({ 1.1, 1 }, { 1.5, 1 }, 0.25) },
  { "bee", "#ffcf1e", motion = sway(14, 0.04) },
  { "emerald", "#5cf0b0", motion = throb({ 1.1, 1 }, { 0.5, 1 }, 0.12), trail = "mote" },
  { "ring", "#7dffe8", motion = throb(0.9, 1.45, 0.14) },
  { "saw", "#e6eef8", motion = tumble(-0.18) },
  { "comet", "#8cb8ff", tail = 7 },
  { "prism", "#ffffff", trail = "mote" },
}
local SCALES = { main = 0.95, wing = 0.75, side = 0.8 }

-- The picture is a child, so that its own motion leaves the shot's launch and heading alone.
return function(id, gunName)
  local look = looks[id - 11]
  local sprite, color = look[1], look[2]
  return bullets.pool(gunName, {
    scale = SCALES[gunName],
    extras = {
      BulletEffect {}, DamageSource { Dmg = upgrades.bulletBonus[id] },
      parts.burst(sprite, color, 1),
      parts.glow(color, 1.3),
      { name = "Picture", parts.sprite(sprite), look.motion or false },
      look.trail and parts.trail(look.trail, color, 0.9, 60) or false,
      look.tail and parts.tail(color, 1, look.tail) or false,
    },
  })
end
