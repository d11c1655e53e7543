-- Three wardens advance behind their bucklers.
local air = require "enemies.air"
local waves = require "waves"

return waves.formation {
  variant = "AirAdvanced3WithDestructableObjectShield", gap = 0.3,
  { enemy = air.warden(), armed = true, path = { speed = 11, { 0, 27 }, { 0, 8, wait = 3 }, { 0, -28 } } },
  { enemy = air.warden(), armed = true, mirror = true,
    path = { speed = 11, { 8, 27 }, { 7.5, 13, wait = 3 }, { 12, 4 }, { 23, -4 } } },
}
