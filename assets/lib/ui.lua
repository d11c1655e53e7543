-- The kit that every screen is made from. Units are those of the 720 x 1280 reference screen, y up.
--
-- Each helper takes one table and returns an object. All of them understand
--   name, active, rotation, scale, layer
--   at = { x, y }     the pivot's offset from the anchor
--   size = { w, h }   or one number; along a stretched axis it is added to the parent's size
--   anchor = "top"    see `anchors`, or a point { x, y } in fractions of the parent; the default is the centre
--   pivot = { x, y }
-- and whatever else is listed in the table becomes a component or a child.
local ui = {}

ui.colors = {
  ink = "#24142e", white = "#ffffff", gold = "#ffe45c", green = "#b6f74a", red = "#ff8a7a", pale = "#c4d0ff",
  dim = "#0c0a26b4",
}

-- Left, bottom, right, top, as fractions of the parent.
local anchors = {
  center = { 0.5, 0.5, 0.5, 0.5 }, left = { 0, 0.5, 0, 0.5 }, right = { 1, 0.5, 1, 0.5 },
  top = { 0.5, 1, 0.5, 1 }, topLeft = { 0, 1, 0, 1 }, topRight = { 1, 1, 1, 1 },
  bottom = { 0.5, 0, 0.5, 0 }, bottomLeft = { 0, 0, 0, 0 }, bottomRight = { 1, 0, 1, 0 },
  fill = { 0, 0, 1, 1 }, row = { 0, 0.5, 1, 0.5 }, column = { 0.5, 0, 0.5, 1 },
  topEdge = { 0, 1, 1, 1 }, bottomEdge = { 0, 0, 1, 0 }, rightEdge = { 1, 0, 1, 1 },
}

-- A copy of `o` with defaults for what it leaves out. What `defaults` lists comes before what `o` lists.
function ui.with(o, defaults)
  local merged = {}
  for _, source in ipairs { defaults, o } do
    for key, value in pairs(source) do
      if type(key) == "string" then merged[key] = value end
    end
    for index = 1, #source do table.insert(merged, source[index] or false) end
  end
  return merged
end

-- A bare rectangle.
function ui.rect(o)
  local anchor = type(o.anchor) == "table" and o.anchor or anchors[o.anchor or "center"] or error("unknown anchor " .. o.anchor)
  return {
    name = o.name, active = o.active, rotation = o.rotation, scale = o.scale, layer = o.layer,
    RectTransform {
      anchorMin = { anchor[1], anchor[2] }, anchorMax = { anchor[3] or anchor[1], anchor[4] or anchor[2] },
      pivot = o.pivot, sizeDelta = o.size, anchoredPosition = o.at,
    },
    table.move(o, 1, #o, 1, {}),
  }
end

-- The root of a screen. It takes the Canvas's renderMode, camera and sortingOrder.
function ui.canvas(o)
  return ui.rect(ui.with(o, {
    anchor = "fill", layer = "UI",
    Canvas { renderMode = o.renderMode, camera = o.camera, sortingLayer = "UI", sortingOrder = o.sortingOrder },
    CanvasScaler {}, GraphicRaycaster {},
  }))
end

---------------------------------------------------------------------------------------------------------- Pictures

-- sprite, color, type, additive; `blocks = true` catches the pointer. With no size or anchor, it is as it was drawn.
function ui.image(o)
  local image = Image {
    sprite = o.sprite, color = o.color, type = o.type, additive = o.additive, preserveAspect = o.preserveAspect,
    pixelScale = o.pixelScale, raycastTarget = o.blocks or false,
  }
  if o.size or o.anchor then return ui.rect(ui.with(o, { name = "Image", image })) end
  return {
    name = o.name or "Image", active = o.active, position = o.at, rotation = o.rotation, scale = o.scale,
    image, table.move(o, 1, #o, 1, {}),
  }
end

-- A sprite that keeps its shape inside `size`.
function ui.icon(o)
  return ui.image(ui.with(o, { name = "Icon", size = 52, preserveAspect = true }))
end

local function sliced(name, sprite, blocks)
  return function(o) return ui.image(ui.with(o, { name = name, sprite = sprite, type = "Sliced", blocks = blocks })) end
end

ui.panel = sliced("Panel", "ui/panel", true) -- gold frame, navy inside; its content starts 24 units in
ui.card = sliced("Card", "ui/card")          -- raised from a panel
ui.well = sliced("Well", "ui/well-box")      -- sunk into one
ui.plate = sliced("Plate", "ui/plate")       -- a name plate, 72 high

-- Darkens everything behind it, and keeps the pointer from it.
function ui.dim(o)
  return ui.image(ui.with(o or {}, { name = "Dim", anchor = "fill", sprite = "ui/white", type = "Sliced",
    color = ui.colors.dim, blocks = true }))
end

-- Keeps the pointer from everything behind it, unseen.
function ui.blocker(o)
  return ui.dim(ui.with(o or {}, { name = "Blocker", color = "#00000000" }))
end

------------------------------------------------------------------------------------------------------------- Text

local textStyles = {
  title = { fontSize = 46 },
  heading = { fontSize = 34 },
  label = { fontSize = 28 },
  number = { fontSize = 28, color = ui.colors.gold },
  body = { fontSize = 26, wrap = true },
  note = { fontSize = 22, color = ui.colors.pale },
}
local alignments = { left = { 0, 0.5 }, center = { 0.5, 0.5 }, right = { 1, 0.5 }, topLeft = { 0, 1 }, top = { 0.5, 1 } }

-- text, style (see `textStyles`), fontSize, color, outlineColor, align, wrap, richText. It shrinks to fit a size.
function ui.text(o)
  o = ui.with(o, textStyles[o.style or "label"])
  return ui.rect(ui.with(o, {
    name = "Text",
    Text {
      text = o.text, fontSize = o.fontSize, minFontSize = o.size and (o.minFontSize or 16), color = o.color,
      outlineColor = o.outlineColor, alignment = alignments[o.align or "center"], wrap = o.wrap, richText = o.richText,
    },
  }))
end

-- A red banner, 104 high, with its words in "Text".
function ui.ribbon(o)
  o = ui.with(o, { name = "Title", size = { 460, 104 }, sprite = "ui/ribbon", type = "Sliced" })
  return ui.image(ui.with(o, { ui.text { text = o.text, style = "title", at = { 0, 11 }, size = { o.size[1] - 120, 64 } } }))
end

---------------------------------------------------------------------------------------------------------- Buttons

-- A slab of color green (go), blue, gold, red, violet or grey (unavailable), which sinks while it is pressed.
-- text, fontSize, icon, iconSize, onClick. The words are in "Content/Text"; `content` lists more that sinks with them.
function ui.button(o)
  o = ui.with(o, { name = "Button", size = { 280, 104 }, color = "blue" })
  local width, height = o.size[1], o.size[2]
  local sprite = o.sprite or "ui/button-" .. o.color
  local iconSize = o.iconSize or height * 0.54
  local iconRoom = o.icon and iconSize + 4 or 0
  return ui.rect(ui.with(o, {
    Image { sprite = sprite, type = "Sliced", pixelScale = math.min(1, height / 96) },
    Button { onClick = o.onClick, pressedSprite = sprite .. "-down", pressedColor = ui.colors.white, pressedContent = "Content" },
    ui.rect {
      name = "Content", at = { 0, math.min(8, height / 12) },
      o.icon and ui.icon { sprite = o.icon, size = iconSize, at = { o.text and 24 + (iconSize - width) / 2 or 0, 0 } } or false,
      o.text and ui.text {
        text = o.text, fontSize = o.fontSize or math.floor(height * 0.37), at = { iconRoom / 2, 0 },
        size = { width - 44 - iconRoom, height - 24 },
      } or false,
      o.content or false,
    },
  }))
end

-- A square button with a sign on it.
function ui.iconButton(o)
  return ui.button(ui.with(o, { size = { 84, 90 } }))
end

-- A picture that is a button by itself, and catches the pointer a little way outside its edge.
function ui.pictureButton(o)
  return ui.rect(ui.with(o, {
    name = "Button",
    Image { sprite = o.sprite, preserveAspect = true, raycastPadding = -14 },
    Button { onClick = o.onClick, pressedColor = "#d8d8e8" }, PressScaleButton {},
  }))
end

-- A large square button with a picture over a caption, as on the home screen.
function ui.tile(o)
  return ui.button(ui.with({ text = false, icon = false }, ui.with(o, {
    size = { 156, 146 }, PressScaleButton {},
    content = {
      ui.icon { sprite = o.icon, size = 92, at = { 0, 14 } },
      ui.text { text = o.text, fontSize = 22, at = { 0, -40 }, size = { 134, 30 } },
    },
  })))
end

-- A red disc with a count or a mark in "Text".
function ui.badge(o)
  return ui.image(ui.with(o, {
    name = "Badge", sprite = "ui/badge", size = { 52, 56 },
    ui.text { name = o.textName, text = o.text or "!", fontSize = 24, at = { 0, 2 }, size = { 38, 34 } },
    ui.loop(ui.clips.pulse(".", 1.15)),
  }))
end

--------------------------------------------------------------------------------------------------- Bars and lists

-- A framed bar. Its "Fill" is a filled image of color green, blue, gold or red, at `amount`.
function ui.bar(o)
  o = ui.with(o, { name = "Bar", size = { 360, 46 }, color = "green" })
  local scale = o.size[2] / 46
  return ui.rect(ui.with(o, {
    Image { sprite = "ui/bar", type = "Sliced", pixelScale = scale, raycastTarget = o.blocks or false },
    ui.rect {
      name = "Fill", anchor = "fill", size = -16 * scale,
      Image { sprite = "ui/fill-" .. o.color, type = "Filled", fillAmount = o.amount, pixelScale = scale, raycastTarget = false },
    },
  }))
end

-- A bar with a knob, from 0 to 1.
function ui.slider(o)
  return ui.bar(ui.with(o, {
    name = "Slider", color = "blue", blocks = true,
    Slider { fill = "Fill", handle = "Track/Knob", value = o.value },
    ui.rect { name = "Track", anchor = "row", size = { -44, 0 }, ui.image { name = "Knob", sprite = "ui/knob", size = { 64, 68 }, blocks = true } },
  }))
end

-- A balance: `icon` at the left end of a well. Its "Text" carries the component `shows`, such as CoinText {}.
-- It shakes its head on the clip "NotEnoughCoin".
function ui.counter(o)
  o = ui.with(o, { size = { 180, 50 }, icon = "ui/coin" })
  return ui.well(ui.with(o, {
    ClipPlayer { realTime = true, clips = { NotEnoughCoin = ui.clips.refuse("Text") } },
    ui.icon { sprite = o.icon, anchor = "left", at = { 8, 2 } },
    ui.text { text = o.text or "0", fontSize = 26, at = { 14, 1 }, size = { o.size[1] - 50, 40 }, o.shows or false },
  }))
end

-- A window that scrolls its "Content" by drag and wheel. `content` is a table for ui.rect; `horizontal` and
-- `verticalScrollbar` go to the ScrollView.
function ui.scrollView(o)
  local along = o.horizontal and { anchor = "left", pivot = { 0, 0.5 } } or { anchor = "topEdge", pivot = { 0.5, 1 } }
  return ui.blocker(ui.with(o, {
    name = "ScrollView", anchor = "center",
    RectMask {},
    ScrollView { content = "Content", horizontal = o.horizontal, vertical = not o.horizontal, verticalScrollbar = o.verticalScrollbar },
    ui.rect(ui.with(o.content, ui.with(along, { name = "Content" }))),
  }))
end

-- An upright scrollbar, 16 wide.
function ui.scrollbar(o)
  return ui.image(ui.with(o, {
    name = "Scrollbar", sprite = "ui/rounded", type = "Sliced", pixelScale = 0.36, color = "#120f30", blocks = true,
    Scrollbar { handle = "Handle", vertical = true },
    ui.image { name = "Handle", anchor = "fill", size = -4, sprite = "ui/rounded", type = "Sliced", pixelScale = 0.27, color = "#ffc926" },
  }))
end

-------------------------------------------------------------------------------------------------------- Animation

-- Clips for the object at `path`, which is seen from the object that plays them.
ui.clips = {}

function ui.clips.pulse(path, scale, seconds)
  return { wrap = "PingPong", { path, "scale", { 0, 1 }, { seconds or 0.55, scale, "InOutSine" } } }
end

function ui.clips.spin(path, seconds)
  return { wrap = "Loop", { path, "rotation", { 0, 0 }, { seconds, -360 } } }
end

-- A text swells, reddens and shakes: there is not enough of what it counts.
function ui.clips.refuse(path)
  return {
    { path, "scale", { 0, 1 }, { 0.1, 1.3, "OutQuad" }, { 0.4, 1.3 }, { 0.6, 1, "InOutSine" } },
    { path, "rotation", { 0, 0 }, { 0.1, 8 }, { 0.2, -8 }, { 0.3, 6 }, { 0.4, -4 }, { 0.5, 0 } },
    { path, "Text.color", { 0, ui.colors.white }, { 0.1, "#ff4a4a" }, { 0.4, "#ff4a4a" }, { 0.6, ui.colors.white } },
  }
end

-- A popup's ways in and out: the CanvasGroup at `group` fades while the object at `panel` springs.
function ui.clips.open(group, panel)
  return {
    { group, "CanvasGroup.alpha", { 0, 0 }, { 0.14, 1 } },
    { group, "CanvasGroup.interactable", { 0, true } },
    { group, "CanvasGroup.blocksRaycasts", { 0, true } },
    { panel, "scale", { 0, 0.7 }, { 0.3, 1, "OutBack" } },
  }
end

function ui.clips.close(group, panel)
  return {
    { group, "CanvasGroup.alpha", { 0, 1 }, { 0.06, 1 }, { 0.22, 0 } },
    { group, "CanvasGroup.interactable", { 0, false } },
    { group, "CanvasGroup.blocksRaycasts", { 0, true }, { 0.22, false } },
    { panel, "scale", { 0, 1 }, { 0.22, 0.75, "InBack" } },
  }
end

function ui.clips.hidden(group)
  return { { group, "CanvasGroup.alpha", { 0, 0 } }, { group, "CanvasGroup.blocksRaycasts", { 0, false } } }
end

-- A component that plays one clip for ever, in real time.
function ui.loop(clip)
  return ClipPlayer { default = "Loop", autoplay = true, realTime = true, clips = { Loop = clip } }
end

----------------------------------------------------------------------------------------------------------- Popups

-- A panel with a `title` ribbon on its upper edge and, given `onClose`, a "Close" button in its corner.
function ui.window(o)
  return ui.panel(ui.with(o, {
    o.title and ui.ribbon { text = o.title, anchor = "top", at = { 0, -14 }, size = { math.min(o.size[1] - 170, 480), 104 } } or false,
    o.onClose and ui.iconButton {
      name = "Close", color = "red", icon = "ui/close", anchor = "topRight", at = { -38, -34 }, onClick = o.onClose,
    } or false,
  }))
end

-- The template of a popup: a window ("Body/Panel") over a dimmed screen. `screen` is its component; title, size, at,
-- onClose and whatever is listed go to the window. The root has an Animator with the states "SettingOpen" and
-- "SettingClose" or, given `clips = { opening name, closing name }`, a ClipPlayer with those.
function ui.popup(o)
  local open, close = ui.clips.open("Body", "Body/Panel"), ui.clips.close("Body", "Body/Panel")
  local player = o.clips and ClipPlayer { realTime = true, clips = { [o.clips[1]] = open, [o.clips[2]] = close } }
    or Animator { realTime = true, default = "Hidden", states = { Hidden = ui.clips.hidden("Body"), SettingOpen = open, SettingClose = close } }
  return ui.canvas {
    name = o.name, active = o.active,
    player, o.screen, Modal {},
    ui.rect { name = "Body", anchor = "fill", CanvasGroup {}, ui.dim(), ui.window(ui.with({ name = "Panel", active = true }, o)) },
  }
end

return ui
