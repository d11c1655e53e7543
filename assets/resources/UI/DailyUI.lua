local ui = require "ui"

local function amount(name, icon, x, y)
  return ui.rect {
    name = name, at = { x, y },
    ui.icon { sprite = icon, size = 36, at = { -40, 1 } },
    ui.text { fontSize = 27, align = "left", pivot = { 0, 0.5 }, at = { -16, 0 } },
  }
end

-- `o` places the card's picture, its `coins` and `diamonds`, and its `action`.
local function day(number, o)
  local function claim(name, color, text, extra)
    return ui.button { name = name, text = text, color = color, fontSize = 24, at = o.action, size = { 168, 70 }, extra }
  end
  return ui.card(ui.with(o, {
    name = "Day" .. number,
    DayItem {
      Claimed = "Claimed", ClaimButton = "Claim", ClaimButtonDisabled = "ClaimDisabled",
      coinText = "Coins/Text", diamondText = "Diamonds/Text",
    },
    ui.image { name = "Picture", sprite = o.picture, at = o.pictureAt },
    ui.text { text = "DAY " .. number, style = "number", fontSize = 26, at = o.caption },
    amount("Coins", "ui/coin", table.unpack(o.coins)), amount("Diamonds", "ui/diamond", table.unpack(o.diamonds)),
    claim("Claim", "green", "CLAIM", ui.loop(ui.clips.pulse("Content", 1.1))),
    ui.well { name = "ClaimDisabled", at = { o.action[1], o.action[2] + 4 }, size = { 150, 54 }, ui.icon { sprite = "ui/lock", size = 44, at = { 0, 1 } } },
    ui.image {
      name = "Claimed", sprite = "ui/rounded", type = "Sliced", color = "#120f30a0", anchor = "fill", size = -8,
      ui.icon { sprite = "ui/tick", size = 104, at = o.pictureAt },
      ui.text { text = "CLAIMED", fontSize = 24, color = ui.colors.green, at = { o.action[1], o.action[2] + 4 } },
    },
  }))
end

local days, items = {}, {}
for number = 1, 6 do
  days[number] = day(number, {
    at = { ((number - 1) % 3 - 1) * 204, number <= 3 and 262 or -58 }, size = { 194, 310 },
    picture = number <= 3 and "menu/reward-heap" or "menu/reward-sack", pictureAt = { 0, 58 },
    caption = { 0, 126 }, coins = { 0, -12 }, diamonds = { 0, -50 }, action = { 0, -110 },
  })
end
days[7] = day(7, {
  at = { 0, -312 }, size = { 602, 178 }, picture = "menu/reward-chest", pictureAt = { -180, 2 },
  caption = { 4, 50 }, coins = { 0, 4 }, diamonds = { 0, -38 }, action = { 196, 0 },
})
for number = 1, 7 do items[number] = "#Day" .. number end

return ui.popup {
  name = "DailyUI", title = "DAILY GIFT", size = { 688, 1010 }, at = { 0, -56 },
  clips = { "DailyRewardArrival", "DailyRewardDeparting" }, onClose = { "#DailyUI", "Close" },
  screen = DailyUI { animation = ".", remainTime = "#RemainTime", Items = items },
  days,
  ui.icon { sprite = "ui/clock", size = 42, at = { -140, -438 } },
  ui.text { name = "RemainTime", fontSize = 26, color = ui.colors.pale, align = "left", pivot = { 0, 0.5 }, at = { -110, -439 } },
}
