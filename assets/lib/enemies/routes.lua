-- Flight paths. A path is a list of points {x, y} in units from the middle of the view (which is 45 tall, and shows 25
-- of the 34 across), flown along a smooth curve at `speed`. At a point with `wait` the craft slows to a hover for that
-- many seconds, and at one with `lift` it looms that much larger.
local routes = {}

local SPAWN_HEIGHT = 25.5 -- of a wave's origin above the middle of the view
local CURVE_STEPS = 8
local KEY_INTERVAL = 0.15
local BOB_HEIGHT, BOB_PERIOD = 0.25, 1.4

--- A point of the view, in a wave's own space.
function routes.inWave(x, y)
  return { x, y - SPAWN_HEIGHT }
end

--- Points on a circle around `centre`, from one angle to another, to be spliced into a path.
function routes.arc(centre, radius, from, to)
  local points = {}
  local steps = math.ceil(math.abs(to - from) / 45)
  for step = 0, steps do
    local angle = math.rad(from + (to - from) * step / steps)
    points[#points + 1] = { centre[1] + radius * math.cos(angle), centre[2] + radius * math.sin(angle) }
  end
  return points
end

local function flatten(path, side, into)
  for _, point in ipairs(path) do
    if type(point[1]) == "table" then
      flatten(point, side, into)
    else
      into[#into + 1] = { side * point[1], point[2], point.lift or 1, wait = point.wait }
    end
  end
  return into
end

local function catmullRom(a, b, c, d, t)
  return b + 0.5 * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)))
end

-- The curve through some points, as closely set samples that know how far along it they lie.
local function curveThrough(points)
  local curve = { { points[1][1], points[1][2], points[1][3], distance = 0 } }
  for i = 1, #points - 1 do
    local a, b, c, d = points[i - 1] or points[i], points[i], points[i + 1], points[i + 2] or points[i + 1]
    for step = 1, CURVE_STEPS do
      local last, sample = curve[#curve], {}
      for axis = 1, 3 do sample[axis] = catmullRom(a[axis], b[axis], c[axis], d[axis], step / CURVE_STEPS) end
      sample.distance = last.distance + math.sqrt((sample[1] - last[1]) ^ 2 + (sample[2] - last[2]) ^ 2)
      curve[#curve + 1] = sample
    end
  end
  return curve
end

local function pointOn(curve, share)
  local distance = share * curve[#curve].distance
  local low, high = 1, #curve
  while high - low > 1 do
    local middle = (low + high) // 2
    if curve[middle].distance <= distance then low = middle else high = middle end
  end
  local a, b = curve[low], curve[high]
  local t = (distance - a.distance) / (b.distance - a.distance)
  return a[1] + (b[1] - a[1]) * t, a[2] + (b[2] - a[2]) * t, a[3] + (b[3] - a[3]) * t
end

-- A stretch of flight from one hover, or the start, to the next, or the end.
local function leg(points, speed)
  local curve = curveThrough(points)
  local fromRest, toRest = points[1].wait, points[#points].wait
  local startSlope, endSlope = 1, 1
  if fromRest or toRest then startSlope, endSlope = fromRest and 0 or 1.5, toRest and 0 or 1.5 end
  return {
    seconds = curve[#curve].distance / speed * (startSlope == 1 and 1 or 1.5),
    at = function(t)
      return pointOn(curve, t * t * (3 - 2 * t) + t * (1 - t) * ((1 - t) * startSlope - t * endSlope))
    end,
  }
end

local function hover(point)
  local bobs = math.floor(point.wait / BOB_PERIOD)
  return {
    seconds = point.wait,
    at = function(t) return point[1], point[2] + BOB_HEIGHT * math.sin(t * bobs * math.pi) ^ 2, point[3] end,
  }
end

--- Lays a path out in time, after `delay` seconds and mirrored if `side` is -1. The route has `delay`, `length`,
--- `side`, `stops` (each hover's `from` and `to`) and `at(time)`, which gives x, y and lift.
function routes.plan(path, side, delay)
  local route = { delay = delay, length = delay, side = side, stops = {} }
  local stages = {}
  local function add(stage)
    stage.from = route.length
    route.length = route.length + stage.seconds
    stages[#stages + 1] = stage
  end

  local points, pending = flatten(path, side, {}), {}
  for index, point in ipairs(points) do
    pending[#pending + 1] = point
    if point.wait or index == #points then add(leg(pending, path.speed)) end
    if point.wait then
      route.stops[#route.stops + 1] = { from = route.length, to = route.length + point.wait }
      add(hover(point))
      pending = { point }
    end
  end

  function route.at(time)
    local index = #stages
    while index > 1 and stages[index].from > time do index = index - 1 end
    local stage = stages[index]
    return stage.at(math.max(0, math.min(1, (time - stage.from) / stage.seconds)))
  end
  return route
end

local function velocityAt(route, time)
  local x0, y0 = route.at(time - 0.05)
  local x1, y1 = route.at(time + 0.05)
  return (x1 - x0) * 10, (y1 - y0) * 10
end

-- In degrees from straight down, and never more than half a turn from the heading before.
local function headingAt(route, time, poise, before)
  local vx, vy = velocityAt(route, time)
  local heading = math.deg(math.atan(vx, poise and poise + math.abs(vy) or -vy))
  return heading - 360 * math.floor((heading - (before or heading)) / 360 + 0.5)
end

--- The tracks that fly a clip's own object along a route and turn the object at `body`, if any, to suit. A body points
--- where it is going and banks in the turns; one with `poise` faces down the screen and only leans, the less
--- the greater its poise.
function routes.tracks(route, body, poise)
  local position = { ".", "position", smooth = true }
  local rotation, scale = { body, "rotation", smooth = true }, { body, "scale", smooth = true }
  local steps = math.ceil((route.length - route.delay) / KEY_INTERVAL)
  local heading
  for step = 0, steps do
    local time = route.delay + (route.length - route.delay) * step / steps
    local x, y, lift = route.at(time)
    position[#position + 1] = { time, routes.inWave(x, y) }
    heading = headingAt(route, time, poise, heading)
    rotation[#rotation + 1] = { time, heading }
    if not poise then
      local turn = math.abs(headingAt(route, math.min(time + KEY_INTERVAL, route.length), poise, heading) - heading)
      scale[#scale + 1] = { time, { lift * (1 - math.min(0.22, turn / 120)), lift } }
    end
  end
  if not body then return { position } end
  return { position, rotation, not poise and scale or nil }
end

return routes
