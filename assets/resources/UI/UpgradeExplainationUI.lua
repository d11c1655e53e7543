local ui = require "ui"

local function line(name, x, y, style, color, text)
  return ui.text { name = name, at = { x, y }, size = { 226, 44 }, style = style, color = color, text = text }
end

return ui.popup {
  name = "UpgradeExplainationUI", size = { 640, 770 }, at = { 0, -20 },
  clips = { "ExplainationShow", "ExplainationClose" }, onClose = { "#UpgradeExplainationUI", "Hide" },
  screen = UpgradeExplainationUI {
    animation = ".", anim = ".",
    nameText = "#Title/Text", explaination = "#Explaination", icon = "#Picture", priceText = "#Price",
    currentLevelText = "#CurrentLevel", nextLevelText = "#NextLevel", lastLevelText = "#LastLevel", arrow = "#Arrow",
    currentValue = "#CurrentValue", nextValue = "#NextValue", lastValueText = "#LastValue",
    availableButton = "#Buy", notAvailableButton = "#BuyDisabled", Selection = "#SelectBullet",
  },
  title = "",
  ui.image { name = "Glow", sprite = "ui/glow", size = 330, at = { 0, 215 }, color = "#ffffff90", ui.loop(ui.clips.pulse(".", 1.1, 1.2)) },
  ui.icon { name = "Picture", size = 190, at = { 0, 215 } },
  ui.counter { name = "Wallet", anchor = "topLeft", at = { 134, -104 }, size = { 152, 48 }, shows = CoinText {} },
  ui.text { name = "Explaination", style = "body", fontSize = 28, at = { 0, 50 }, size = { 540, 124 } },
  ui.well {
    name = "Levels", at = { 0, -84 }, size = { 540, 124 },
    line("CurrentLevel", -145, 24, "heading"), line("CurrentValue", -149, -22, "label", ui.colors.pale),
    ui.icon { name = "Arrow", sprite = "ui/arrow-right", size = 64 },
    line("NextLevel", 145, 24, "heading", ui.colors.green), line("NextValue", 141, -22, "label", ui.colors.green),
    line("LastLevel", 0, 24, "heading", ui.colors.gold, "TOP LEVEL"), line("LastValue", -4, -22, "label"),
  },
  ui.rect {
    name = "Cost", at = { 0, -190 },
    ui.icon { sprite = "ui/coin", size = 58, at = { -76, 2 } },
    ui.text { name = "Price", style = "number", fontSize = 42, align = "left", pivot = { 0, 0.5 }, at = { -38, 0 } },
  },
  ui.rect {
    name = "Actions", at = { 0, -288 }, size = { 560, 104 }, LinearLayoutGroup { spacing = 12 },
    ui.button { name = "Buy", text = "BUY", color = "green", size = { 264, 104 } },
    ui.button { name = "BuyDisabled", text = "BUY", color = "grey", size = { 264, 104 } },
    ui.button { name = "SelectBullet", text = "USE", size = { 264, 104 }, onClick = { "#UpgradeExplainationUI", "Select" } },
  },
}
