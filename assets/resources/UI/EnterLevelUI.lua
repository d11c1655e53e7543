local home = require "menu.home"
local ui = require "ui"

-- An icon with its amount in "Text", which shakes on the clip "NotEnoughUse".
local function cost(name, icon, width)
  return ui.well {
    name = name, size = { width, 88 },
    ClipPlayer { realTime = true, clips = { NotEnoughUse = ui.clips.refuse("Text") } },
    ui.icon { sprite = icon, size = 68, anchor = "left", at = { 46, 2 } },
    ui.text { fontSize = 42, at = { 32, 1 }, size = { width - 100, 60 } },
  }
end

local function ok(name, color, operation)
  return ui.button { name = name, text = "OK", color = color, at = { 0, -192 }, size = { 320, 116 }, onClick = { "#EnterLevelUI", operation } }
end

local function chosenPlane()
  local planes, names = {}, {}
  for index = 1, #home.skins do
    names[index] = "Skin" .. index
    planes[index] = home.plane(index - 1, { name = names[index], active = false })
  end
  return ui.rect { name = "Plane", at = { 0, 132 }, scale = 0.42, ShipActivation { ships = names }, planes }
end

return ui.popup {
  name = "EnterLevelUI", title = "STAGE", size = { 600, 590 }, onClose = { "#EnterLevelUI", "Close" },
  screen = EnterLevelUI {
    animator = ".", stageText = "#Title/Text", kBtn = "#Ok", okBtnDisabled = "#OkDisabled",
    energyText = "#EnergyCost/Text", animationE = "#EnergyCost",
    coinText = "#CoinCost/Text", animationC = "#CoinCost", coinIcon = "#CoinCost",
  },
  ui.image { name = "Glow", sprite = "ui/glow", size = { 420, 280 }, at = { 0, 130 }, color = "#ffffff80" },
  chosenPlane(),
  ui.text { text = "Ready for take-off? It costs:", style = "body", at = { 0, 20 }, size = { 500, 40 } },
  ui.rect {
    name = "Costs", at = { 0, -62 }, size = { 520, 88 }, LinearLayoutGroup { spacing = 20 },
    cost("EnergyCost", "ui/energy", 190), cost("CoinCost", "ui/coin", 260),
  },
  ok("Ok", "green", "Confirm"), ok("OkDisabled", "grey", "OnOkDis"),
}
