-- "UPDATE - Shop": the skill bar, which is also the shop above the start circle.
local ui = require "ui"
local upgrades = require "upgrades"

local function slab(name, text, color, y, onClick)
  return ui.button { name = name, text = text, color = color, fontSize = 28, at = { 0, y }, size = { 190, 76 }, onClick = onClick }
end

local cell = ui.card {
  name = "SkillItem", size = { 210, 340 },
  SkillItem {
    icon = "Icon", nameText = "Name", remainUseText = "Uses/Count", priceText = "Price", UseBtnRoot = "UseButtons",
    UseButton = "UseButtons/Use", UseButtonDisabled = "UseButtons/UseDisabled", BuyButton = "Buy", BuyButtonDisabled = "BuyDisabled",
  },
  ui.text { name = "Name", fontSize = 22, at = { 0, 142 }, size = { 186, 30 } },
  ui.icon { sprite = "icons/laser", size = 116, at = { 0, 68 } },
  ui.image {
    name = "Uses", sprite = "ui/badge", size = { 56, 60 }, at = { 60, 32 },
    ui.text {
      name = "Count", fontSize = 26, at = { 0, 2 }, size = { 42, 36 },
      ClipPlayer { realTime = true, clips = { NotEnoughUse = ui.clips.refuse(".") } },
    },
  },
  slab("Buy", nil, "gold", -40), slab("BuyDisabled", nil, "grey", -40, { "..", "OnBuyButtonDisabledClick" }),
  ui.icon { name = "Plus", sprite = "ui/plus", size = 32, at = { -60, -34 } },
  ui.icon { name = "Coin", sprite = "ui/coin", size = 38, at = { -20, -33 } },
  ui.text { name = "Price", at = { 38, -34 }, size = { 76, 40 } },
  ui.text { name = "Later", text = "Let go in flight to use it", style = "note", fontSize = 20, wrap = true, at = { 0, -116 }, size = { 170, 56 } },
  ui.rect { name = "UseButtons", active = false, slab("Use", "USE", "green", -118), slab("UseDisabled", "USE", "grey", -118) },
}

local function arrow(name, side, x)
  return ui.pictureButton { name = name, sprite = "ui/arrow-" .. side, size = { 40, 60 }, at = { x, 0 }, onClick = { "..", "On" .. name } }
end

return function()
  return ui.rect {
    name = "UPDATE - Shop", anchor = "fill",
    AtlasPreload { atlases = { "icons", "skills" } },
    -- Where the bar would be. The bar covers it, and goes away when it has nothing to offer.
    ui.text {
      name = "WhereToGetThem", anchor = "top", at = { 0, -400 }, size = { 640, 120 }, wrap = true, style = "heading",
      text = "Unlock super weapons in UPGRADES, under GUNS",
    },
    ui.panel {
      name = "SkillBar", anchor = "top", at = { 0, -400 }, size = { 712, 404 },
      SkillSlider { skillItemPrefab = cell, upgradeDefs = upgrades.withUses, contentRoot = "Cells/Content", rect = "Cells" },
      ui.scrollView {
        name = "Cells", horizontal = true, size = { 600, 352 },
        content = { size = { 0, 352 }, LinearLayoutGroup { spacing = 30 } },
      },
      arrow("Left", "left", -322), arrow("Right", "right", 322),
      ui.counter { name = "Wallet", anchor = "top", at = { 0, 20 }, size = { 220, 52 }, shows = CoinText {} },
    },
  }
end
