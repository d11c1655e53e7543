local ui = require "ui"

local lists = { "PLANE", "GUNS", "BULLETS", "SKILLS" }

local function cell()
  local sockets, pips = {}, {}
  for level = 1, 10 do
    pips[level] = "Socket" .. level .. "/Pip"
    sockets[level] = ui.image {
      name = "Socket" .. level, sprite = "ui/pip-empty", at = { -130 + level * 27, -30 }, scale = { 1, 1.3 },
      ui.image { name = "Pip", sprite = "ui/pip" },
    }
  end
  return ui.card {
    name = "UpgradeItem", size = { 586, 175 }, blocks = true,
    Button { onClick = { ".", "OpenExplaination" } },
    UpgradeItem {
      icon = "Picture", nameText = "Name", currentLevels = pips, indicator = "Affordable", locked = "Locked",
      selection = "Selection", selected = "Selection/Selected", select = "Selection/Select",
    },
    ui.text { name = "Name", style = "heading", align = "left", pivot = { 0, 0.5 }, at = { -116, 36 }, size = { 320, 48 } },
    sockets,
    ui.icon { name = "Picture", size = 140, at = { -204, 2 } },
    {
      name = "Selection", position = { 228, -24 },
      ui.button { name = "Select", text = "USE", fontSize = 24, size = { 112, 76 }, onClick = { "#UpgradeItem", "Select" } },
      ui.icon {
        name = "Selected", sprite = "ui/tick", size = 52, at = { 0, 12 },
        ui.text { text = "IN USE", fontSize = 21, color = ui.colors.green, at = { 0, -40 } },
      },
    },
    -- It lies over the button that selects a bullet, and takes its taps.
    ui.well { name = "Locked", active = false, at = { 228, -22 }, size = { 116, 82 }, blocks = true, ui.icon { sprite = "ui/lock", size = 58 } },
    ui.icon { name = "Affordable", sprite = "ui/arrow-up", at = { 228, 48 }, ui.loop(ui.clips.pulse(".", 1.2)) },
  }
end

local tabs, pages, roots, pageNames = {}, {}, {}, {}
for index, list in ipairs(lists) do
  tabs[index] = ui.image {
    name = "Tab" .. index, sprite = "ui/tab-off", type = "Sliced", at = { (index - 2.5) * 152, 0 }, size = { 154, 76 }, blocks = true,
    Button {}, Tab { activeSprite = "ui/tab-on", inactiveSprite = "ui/tab-off" },
    ui.text { text = list, fontSize = 25, at = { 0, -5 }, size = { 130, 36 } },
  }
  pageNames[index] = "Page" .. index
  roots[index] = "#Page" .. index .. "/List/Content"
  pages[index] = ui.rect {
    name = pageNames[index], anchor = "fill", active = index == 1,
    ui.scrollView {
      name = "List", anchor = "fill", at = { -11, 0 }, size = { -38, -22 }, verticalScrollbar = "../Scrollbar",
      content = { LinearLayoutGroup { vertical = true, spacing = 20, childAlignment = { 0.5, 1 }, padding = { 0, 0, 0, 4 } } },
    },
    ui.scrollbar { anchor = "rightEdge", at = { -19, 0 }, size = { 16, -36 } },
  }
end

return ui.popup {
  name = "UpgradesUI", title = "UPGRADES", anchor = "column", size = { 704, -200 }, at = { 0, -86 },
  clips = { "DailyRewardArrival", "DailyRewardDeparting" }, onClose = { "#UpgradesUI", "Close" },
  screen = UpgradesUI { animation = ".", upgradeRoots = roots, upgradeItemPrefab = cell() },
  ui.rect { name = "Tabs", anchor = "top", at = { 0, -122 }, TabGroup { _panelGroup = "#Pages" }, tabs },
  ui.well { name = "Pages", anchor = "fill", at = { 0, -30 }, size = { -68, -252 }, PanelGroup { _panels = pageNames }, pages },
  ui.counter { name = "Wallet", anchor = "bottom", at = { 0, 64 }, size = { 230, 50 }, shows = CoinText {} },
}
