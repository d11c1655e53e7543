-- The toolkit's widgets that no screen uses, on show for the tests and for screenshots. The game never opens it.
local app = require "app"
local ui = require "ui"

local digits = {}
for digit = 0, 9 do digits[digit + 1] = "digits/" .. digit end

local function exhibit(caption, o)
  return ui.well(ui.with(o, { ui.text { text = caption, style = "note", anchor = "top", at = { 0, 16 } } }))
end

local function page(width, ...)
  return ui.card {
    name = "Page", active = false, size = { width, 176 }, CanvasGroup {},
    ui.icon { sprite = "ui/avatar-0", size = 112, at = { 0, 24 } }, ui.text { at = { 0, -54 } }, ...
  }
end

local function viewport(name, ...)
  return ui.rect { name = name, anchor = "fill", size = -12, UIGraphicsRaycastEmpty {}, RectMask {}, ... }
end

local function pagers()
  return {
    exhibit("RECYCLED PAGES", {
      at = { -150, 480 }, size = { 380, 200 },
      viewport("Pager", PageScrollView { _viewPort = ".", _content = "Pages", _pageWidth = 180, _pageSpacing = 20 },
        ui.rect { name = "Pages", page(180, SimplePageView {}) }),
    }),
    exhibit("FADING PAGES", {
      at = { 200, 480 }, size = { 280, 200 },
      viewport("FadePager", FadePageScrollView { _viewPort = ".", _rootContent = "Pages", _pageWidth = 260 },
        ui.rect { name = "Pages", page(260) }),
    }),
  }
end

local function numbers()
  return {
    exhibit("BITMAP", {
      name = "Bitmap", at = { -235, 284 }, size = { 210, 100 },
      BitmapNumber { _numberSprites = digits, _numberImageSample = "Row/Digit", _digitCount = 3 },
      ui.rect { name = "Row", LinearLayoutGroup { spacing = -4 }, ui.image { name = "Digit", active = false, size = 0 } },
    }),
    exhibit("IN THE WORLD", { at = { -10, 284 }, size = { 210, 100 } }),
    exhibit("COUNTING", {
      at = { 225, 284 }, size = { 230, 100 },
      ui.text { name = "Counter", text = "0", fontSize = 36, NumberRunText { _duration = 1 } },
    }),
  }
end

local function grid()
  local cells = {}
  for index = 1, 7 do cells[index] = ui.icon { name = "Cell" .. index, sprite = "ui/avatar-" .. index - 1 } end
  return exhibit("CENTRED GRID", {
    at = { -190, 50 }, size = { 300, 280 },
    ui.rect { name = "Grid", anchor = "fill", GridLayoutGroupCenter { cellSize = 80, spacing = 8 }, cells },
  })
end

local function controls()
  local function button(name, x)
    return ui.button {
      name = name, text = "GO", color = "green", at = { x, 80 }, size = { 150, 84 }, PressScaleButton {},
      GreyscaleButton { _isGreyText = true, _isGreyOutline = true, _textColorGrey = "#d0d0d0", _textColorOutlineGrey = "#484848" },
    }
  end
  return exhibit("CONTROLS", {
    at = { 160, 50 }, size = { 360, 280 },
    button("Colourful", -84), button("Grey", 84),
    ui.slider { size = { 300, 46 }, at = { 0, -10 }, value = 0.6, SliderDrag {} },
    ui.text {
      name = "Links", at = { 0, -86 }, size = { 330, 60 }, RichTextHyperLink {},
      text = "<link=map><color=#6fdcff>MAP</color></link> or <link=home><color=#ffe45c>HOME</color></link>",
    },
  })
end

local function pictures()
  local function filled(method, x)
    return ui.rect {
      name = method, at = { x, 0 }, size = 84,
      Image { sprite = "ui/avatar-0", type = "Filled", fillMethod = method, fillAmount = 0.65 },
    }
  end
  return exhibit("FILLED, TILED AND SHINING", {
    at = { 0, -190 }, size = { 680, 112 },
    filled("Horizontal", -280), filled("Vertical", -190), filled("Radial", -90),
    ui.image { sprite = "ui/coin", type = "Tiled", pixelScale = 0.6, at = { 50, 0 }, size = { 140, 84 } },
    ui.image {
      name = "Shiny", sprite = "title/logo", at = { 236, 0 }, size = { 180, 98 },
      ShinyFadeInEffect { rotation = 70, location = 0.5, brightness = 0.7 },
    },
  })
end

local function follower(name, x, y, component)
  return {
    name = name, position = { x, y }, component,
    SpriteRenderer { sprite = "ui/coin", sortingLayer = "UI", sortingOrder = 11 },
    ParticleSystem {
      sprites = { "fx/twinkle" }, loop = true, duration = 1, rate = 9, size = 0.7, color = "#ffe45c",
      sortingLayer = "UI", sortingOrder = 10,
    },
  }
end

-- In the units of the portrait camera: 100 pixels each.
local function world()
  local function digit(name, o)
    return { name = name, active = o.active, SpriteRenderer { sprite = o.sprite, sortingLayer = "UI", sortingOrder = 10 } }
  end
  return {
    name = "World", scale = 12.8 / 45,
    {
      name = "WorldNumber", position = { -0.35, 10 },
      BitmapNumber2 { _numberSprites = digits, _signImage = "Row/Sign", _numberImageSample = "Row/Digit", _digitCount = 3, _spacing = -0.1 },
      { name = "Row", digit("Sign", { sprite = "digits/plus" }), digit("Digit", { active = false }) },
    },
    follower("Star1", -10, -14.6, ParticleFollow { speed = 3 }),
    follower("Star2", 0, -11.6, ParticleFollowPublicTarget { FinishObject = "../Goal", speed = 3 }),
    { name = "Goal", position = { 10, -14.6 }, SpriteRenderer { sprite = "ui/diamond", sortingLayer = "UI", sortingOrder = 11 } },
    {
      name = "WorldRate", position = { 6, -19.4 },
      Canvas { renderMode = "World", sortingLayer = "UI", sortingOrder = 10 }, Text { fontSize = 1.2 }, HUDFPS1 {},
    },
  }
end

return {
  { name = "Main Camera", tag = "MainCamera", Camera { orthographicSize = 6.4, backgroundColor = "#34408c" }, PortraitCamera {} },
  app.uiManager(),
  ui.canvas {
    name = "Gallery", renderMode = "Camera", CanvasScalerPortrait {},
    pagers(), numbers(), grid(), controls(), pictures(),
    exhibit("PARTICLE FOLLOWERS", { at = { 0, -372 }, size = { 680, 164 } }),
    exhibit("FRAME RATE", {
      at = { 0, -552 }, size = { 680, 100 }, ui.text { name = "Rate", at = { -170, 0 }, fontSize = 34, HUDFPSnewUI {} },
    }),
  },
  world(),
}
