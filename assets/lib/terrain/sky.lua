-- What drifts between the land and the aircraft: clouds along the sides, birds, and leaves, snow or embers.
local looks = require "terrain.looks"

local sky = {}

-- `marks` are { sprite, x, y, size, rotation } with y within one period; they are laid often enough to fill the view.
local function layer(name, motion, color, marks)
  local members = {}
  for _, mark in ipairs(marks) do
    for y = mark[3] - motion.period, motion.period + 50, motion.period do
      if y > -5 then
        members[#members + 1] = {
          sprite = "sky/" .. mark[1], position = { mark[2], y }, scale = mark[4], rotation = mark[5], color = color,
        }
      end
    end
  end
  return { name = name, ParallaxLayer(motion), SpriteGroup { sortingLayer = "Clouds", members = members } }
end

local function specks(style)
  local marks = {}
  for i = 1, 14 do marks[i] = { style.speck, i * 13.7 % 40 - 20, i * 4.2, 0.6 + i % 4 * 0.13, i * 77 } end
  return layer("Specks", { pace = 1.7, drift = 1.5, period = 60 }, style.speckColor, marks)
end

local function birds(style, x)
  return layer("Birds", { pace = 1.3, drift = -2, period = 170 }, style.flock, { { "flock", x, 75, 0.8 } })
end

local clouds = {
  {
    low = { { "cloud", -12.5, 21, 0.85 }, { "cloud-small", 12.5, 25, 1 },
            { "cloud-small", -14, 58, 0.9 }, { "cloud", 14, 70, 0.8 } },
    high = { { "cloud", 11.5, 3, 1.1 }, { "cloud", -13.5, 72, 1.2 } },
  },
  {
    low = { { "streak", -11, 12, 1 }, { "cloud-small", 13, 30, 0.9 },
            { "streak", 12, 52, 0.9 }, { "cloud-small", -13, 68, 1.1 } },
    high = { { "cloud", -13, 34, 1.1 }, { "streak", 11, 95, 1.4 } },
  },
}

--- "Parralax Background 1" (heaped clouds, for odd stages) or "Parralax Background 2" (streaks, for even ones).
function sky.background(look, number)
  local style = looks[look].sky
  return {
    name = "Parralax Background " .. number,
    layer("LowClouds", { pace = 1.25, drift = 0.3, period = 90 }, style.cloud, clouds[number].low),
    style.flock and birds(style, number == 1 and -9 or 10) or false,
    layer("HighClouds", { pace = 1.55, drift = 0.5, period = 130 }, style.cloud, clouds[number].high),
    style.speck and specks(style) or false,
  }
end

return sky
