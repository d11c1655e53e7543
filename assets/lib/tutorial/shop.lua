-- The in-flight shop: a stall for each super weapon, and the stars to pay with.
local ui = require "ui"

local shop = { WEAPONS = { "Tesla", "Laser", "Blades", "Bomb" }, Y = 40 }

function shop.stallX(index)
  return (index - 2.5) * 172
end

--- An animator whose one `state` has the object at `path` swell and shake.
function shop.refusal(state, path)
  local swell, shake = table.unpack(ui.clips.refuse(path))
  return Animator { default = "Idle", realTime = true, states = { Idle = {}, [state] = { swell, shake } } }
end

-- The code tints and swaps these buttons' sprites, so they are only dimmed while pressed.
local function button(o)
  return ui.image(ui.with(o, {
    type = "Sliced", blocks = true, Button { onClick = { "#Canvas", o.operation }, pressedColor = "#c4c4d4" },
  }))
end

local function stall(index, weapon)
  return ui.rect {
    name = "PowerUp" .. weapon .. "Holder", at = { shop.stallX(index), 0 },
    ui.rect {
      name = "AnimationHolder",
      shop.refusal("BuyButtonGamePlayScale", "ButtonBuy"),
      ui.card { size = { 160, 200 } },
      button { name = "ButtonUse", sprite = "tutorial/use", size = { 164, 204 }, operation = "Use" .. weapon },
      ui.icon { sprite = "icons/" .. weapon:lower(), size = 128, at = { 0, 24 } },
      ui.text { name = "Title", text = weapon:upper(), at = { 0, -60 } },
      ui.image {
        name = "NumberHolder", sprite = "ui/badge", size = { 52, 56 }, at = { 58, 90 },
        ui.text { name = weapon .. "NumberText", fontSize = 26, at = { 0, 2 }, size = { 38, 34 } },
      },
      button { name = "ButtonBuy", sprite = "ui/button-green", size = { 160, 84 }, at = { 0, -150 }, operation = "Buy" .. weapon },
      ui.rect {
        name = "PriceHolder", at = { 0, -143 },
        ui.icon { sprite = "ui/coin", size = 42, at = { -38, 0 } },
        ui.text { name = weapon .. "WeaponPriceText", fontSize = 30, at = { 22, 0 } },
      },
    },
  }
end

--- A count of stars in the label `textName`, which shakes in the state `refusal`.
function shop.stars(o)
  return ui.rect(ui.with(o, {
    ui.rect {
      name = "AnimationHolder",
      shop.refusal(o.refusal, "Well"),
      ui.well {
        size = { 180, 50 },
        ui.icon { sprite = "ui/coin", anchor = "left", at = { 8, 2 } },
        ui.text { name = o.textName, at = { 14, 1 }, size = { 130, 40 } },
      },
    },
  }))
end

--- What follows the backdrop of the slow-motion screen. The caption comes and goes with that.
function shop.contents()
  local stalls = { name = "PowerUpsHolder", at = { 0, shop.Y } }
  for index, weapon in ipairs(shop.WEAPONS) do stalls[index] = stall(index, weapon) end
  return {
    ui.text { name = "Caption", text = "SLOW MOTION", style = "title", at = { 0, shop.Y + 280 } },
    ui.rect(stalls),
    shop.stars {
      name = "StarsCounterHolder", at = { 0, shop.Y + 180 }, textName = "StarsNumberTextInSlowScreen",
      refusal = "StarsCounterGamePlayScale",
    },
    ui.image { name = "GreenButton", sprite = "ui/button-green", active = false },
    ui.image { name = "GrayButton", sprite = "ui/button-grey", active = false },
  }
end

return shop
