-- What the hangar's panels have in common.
local ui = require "ui"

local parts = {}

-- A panel for the canvas's MenuManager. It fades, and stays active so that what it has started runs on.
function parts.menu(o)
  local function shown(alpha, keys)
    return {
      { ".", "CanvasGroup.alpha", table.unpack(keys) },
      { ".", "CanvasGroup.blocksRaycasts", { 0, alpha > 0 } },
      { "Presence", "active", { 0, alpha > 0 and not o.modeless } },
    }
  end
  return ui.rect(ui.with(o, {
    anchor = "fill", Menu {}, CanvasGroup {},
    Animator {
      default = "Closed", realTime = true,
      states = {
        Closed = shown(0, { { 0, 0 } }),
        Open = shown(1, { { 0, 0 }, { 0.15, 1 } }),
        Close = shown(0, { { 0, 1 }, { 0.1, 1 }, { 0.25, 0 } }),
      },
      transitions = { { to = "Open", flag = "IsOpen" }, { from = "Open", to = "Close", flag = "IsOpen", is = false } },
    },
    { name = "Presence", active = false, Modal {} },
  }))
end

-- The inside of the hangar, over the whole screen.
function parts.room()
  return {
    ui.dim { name = "Floor", color = "#1d2258", anchor = "fill", size = { 0, -750 }, at = { 0, -375 } },
    ui.image { name = "Room", sprite = "hangar/room", anchor = "top", pivot = { 0.5, 1 }, size = { 960, 760 }, blocks = true },
  }
end

-- The balance of hangar stars in "AnimationHolder/StarsNumber/<textName>"; the state "HangarNoStars" shakes it.
function parts.balance(o)
  local text = "StarsNumber/" .. o.textName
  return ui.rect(ui.with({
    ui.rect {
      name = "AnimationHolder", anchor = o.holderAnchor, at = o.holderAt,
      Animator { default = "Still", realTime = true, states = { Still = {}, HangarNoStars = ui.clips.refuse(text) } },
      ui.well {
        name = "StarsNumber", size = { 200, 50 }, at = { 0, -12 },
        ui.text { name = "Caption", text = "HANGAR STARS", style = "note", fontSize = 20, at = { 4, 42 } },
        ui.icon { sprite = "hangar/star", size = 56, anchor = "left", at = { 6, 0 } },
        ui.text { name = o.textName, text = "0", at = { 16, 1 }, size = { 144, 40 } },
      },
    },
  }, o))
end

-- The bar along the top: the way back, a title and the balance.
function parts.header(o)
  return parts.balance(ui.with(o, {
    anchor = "topEdge", pivot = { 0.5, 1 }, size = { 0, 124 }, holderAnchor = "right", holderAt = { -116, 4 },
    ui.image { name = "Strip", sprite = "ui/strip", type = "Sliced", anchor = "fill", blocks = true },
    ui.iconButton { name = "Back", icon = "ui/back", anchor = "left", at = { 58, 4 }, onClick = o.onBack },
    ui.text { name = "Title", text = o.title, style = "title", align = "left", anchor = "left", at = { 290, 8 }, size = { 350, 64 } },
  }))
end

-- "AnimationHolder": a window, "Body/Panel", that two clips bring and take away.
function parts.popup(o)
  local open, close = ui.clips.open("Body", "Body/Panel"), ui.clips.close("Body", "Body/Panel")
  table.insert(open, { "Body", "active", { 0, true } })
  table.insert(close, { "Body", "active", { 0.21, true }, { 0.22, false } })
  local names = o.clips or { "DailyRewardArrival", "DailyRewardDeparting" }
  return ui.rect {
    name = "AnimationHolder", anchor = "fill",
    ClipPlayer { realTime = true, clips = { [names[1]] = open, [names[2]] = close } },
    ui.rect { name = "Body", anchor = "fill", active = false, CanvasGroup {}, Modal {}, ui.dim(), ui.window(o) },
  }
end

-- Pictures that are never shown, for code to copy their sprites from.
function parts.references(sprites)
  local list = { name = "References", active = false }
  for index, entry in ipairs(sprites) do list[index] = ui.image { name = entry[1], sprite = entry[2] } end
  return list
end

return parts
