-- "ShopMenu": the plane on show, the twelve upgrades, and the popup that explains them.
local fx = require "fx"
local parts = require "classic.parts"
local ui = require "ui"

local UPGRADES = {
  { "Health", "HEALTH", "health" }, { "Armor", "ARMOR", "armor" }, { "MainGun", "MAIN GUN", "main-gun" },
  { "WingGun", "WING GUN", "wing-gun" }, { "SideGun", "SIDE GUN", "side-gun" }, { "Magnet", "MAGNET", "magnet" },
  { "Shield", "SHIELD", "shield" }, { "DoubleStars", "DOUBLE STARS", "double-stars" }, { "Bomb", "BOMB", "bomb" },
  { "Tesla", "TESLA", "tesla" }, { "Laser", "LASER", "laser" }, { "Blades", "BLADES", "blades" },
}
local ROW_HEIGHT = 116

local function pips(name, sprite, active)
  local row = { name = name, position = { -166, -24 } }
  for i = 1, 10 do row[i] = ui.image { name = "Pip", sprite = sprite, at = { (i - 1) * 25, 0 }, active = active } end
  return row
end

-- The "NEW" marker is the second child of the row's second child.
local function row(index, word, label, icon)
  return ui.card {
    name = "Upgrade" .. word .. "Holder", anchor = "top", at = { 0, (0.5 - index) * ROW_HEIGHT - 4 }, size = { 604, 112 },
    ui.image {
      name = "UpgradeNameHolder", sprite = "hangar/name-plate", type = "Sliced", at = { -54, 24 }, size = { 256, 42 },
      ui.text { text = label, fontSize = 24, at = { 0, 1 }, size = { 228, 32 } },
    },
    ui.rect {
      name = "IconHolder", at = { -242, 2 },
      ui.icon { sprite = "icons/" .. icon, size = 96 },
      ui.image {
        name = "New", sprite = "ui/fill-red", type = "Sliced", at = { -16, 34 }, size = { 72, 30 }, rotation = 12,
        active = index > 1, ui.text { text = "NEW", fontSize = 20 },
      },
    },
    ui.rect {
      name = "HeaderAndScaleHolder",
      pips("Sockets", "ui/pip-empty"), pips("State", "ui/pip", false),
      ui.icon { sprite = "hangar/star", size = 42, at = { 138, 22 } },
      ui.text { name = "Price", style = "number", at = { 138, -22 }, size = { 104, 36 } },
    },
    ui.rect {
      name = "Upgrade" .. word .. "Button", at = { 244, 0 }, size = { 92, 92 },
      Image { sprite = "hangar/buy", type = "Sliced" },
      Button { onClick = { "#ShopMenu", "Upgrade" .. word }, pressedSprite = "hangar/buy-down", pressedContent = "BuyPlus" },
      ui.icon { name = "BuyPlus", sprite = "ui/plus", at = { 0, 7 } },
    },
  }
end

local function rows()
  local list = { name = "ScollingHolder", anchor = "topEdge", pivot = { 0.5, 1 }, size = { 0, #UPGRADES * ROW_HEIGHT + 8 } }
  for index, upgrade in ipairs(UPGRADES) do list[index] = row(index, table.unpack(upgrade)) end
  local function arrow(name, anchor, y, rotation)
    return ui.pictureButton {
      name = name, sprite = "ui/arrow-right", anchor = anchor, at = { 0, y }, size = { 30, 40 }, rotation = rotation,
      onClick = { "..", name },
    }
  end
  local area = { anchor = "column", size = { 700, -700 }, at = { 0, -228 } }
  return {
    ui.panel(ui.with({ name = "Frame" }, area)),
    ui.blocker {
      name = "Rows", anchor = "column", size = { 612, -744 }, at = { -22, -226 },
      RectMask {}, ScrollView { content = "ScollingHolder", horizontal = false, verticalScrollbar = "#ScrollShop/Scrollbar" },
      ui.rect(list),
    },
    ui.rect {
      name = "ScrollShop", anchor = "column", size = { 40, -770 }, at = { 305, -226 }, ScrollShop {},
      ui.scrollbar { anchor = "column", size = { 16, -84 } },
      arrow("ScrollUp", "top", -20, 90), arrow("ScrollDown", "bottom", 20, -90),
    },
  }
end

local function showroom()
  local function gun(name, at, scale, fitted)
    return {
      name = name, position = at, rotation = -8, scale = scale,
      Image { sprite = "hangar/gun-1", enabled = fitted, raycastTarget = false },
    }
  end
  local function sparkles(word, at)
    return fx.sparkleBurst {
      name = word .. "Particles", position = { at[1], at[2], -1 }, scale = 60, playOnAwake = false, sortingLayer = "UI",
    }
  end
  local main, wing, side = { 84, 66 }, { -30, -68 }, { 6, -4 }
  return ui.rect {
    name = "Showroom", anchor = "top", at = { 16, -402 },
    ui.image { name = "Shadow", sprite = "hangar/plane-shadow", at = { -16, -128 } },
    {
      name = "QuilloPlane",
      ui.image { name = "QuilloPlaneArmorLvl1", sprite = "hangar/plane-1" },
      ui.image { name = "QuilloPlaneArmorLvl2", sprite = "hangar/plane-2", active = false },
      ui.image { name = "QuilloPlaneArmorLvl3", sprite = "hangar/plane-3", active = false },
      gun("MainGun", main, 1, true), gun("SideGun", side, 0.7, false), gun("WingGun", wing, 0.9, false),
    },
    sparkles("Armor", { -60, 0 }), sparkles("MainGun", main), sparkles("WingGun", wing), sparkles("SideGun", side),
  }
end

-- One clip brings it, and run backward takes it away.
local function explanation()
  return ui.rect {
    name = "ExplanationPopUp", anchor = "fill",
    ui.rect {
      name = "AnimationHolder", anchor = "fill",
      ClipPlayer { realTime = true, clips = { ExplanationPopUpArrival = {
        { "Body", "active", { 0, false }, { 0.01, true } },
        { "Body", "CanvasGroup.alpha", { 0, 0 }, { 0.14, 1 } },
        { "Body/Panel", "scale", { 0, 0.7 }, { 0.28, 1, "OutBack" } },
      } } },
      ui.rect {
        name = "Body", anchor = "fill", active = false, CanvasGroup {},
        ui.dim { anchor = "fill", size = { 0, -124 }, at = { 0, -62 } }, ui.blocker(),
        ui.window {
          size = { 640, 800 }, at = { 0, -40 }, title = "", onClose = { "#ShopMenu", "HideExplanationPopUp" },
          ui.text { name = "UpgradeTitleText", style = "title", anchor = "top", at = { 0, -3 }, size = { 340, 64 } },
          ui.image { name = "Glow", sprite = "ui/glow", at = { 0, 236 }, size = 300 },
          ui.icon { name = "ExplanationImage", sprite = "icons/armor", at = { 0, 236 }, size = 160 },
          ui.image {
            name = "Paper", sprite = "hangar/paper", type = "Sliced", at = { 0, -40 }, size = { 560, 350 },
            ui.rect {
              name = "UpgradeDescriptionText", anchor = "fill", size = -56,
              Text { fontSize = 28, minFontSize = 20, wrap = true, color = ui.colors.ink, outlineWidth = 0 },
            },
          },
          ui.button {
            name = "BuyButton", color = "green", at = { 0, -296 }, size = { 380, 108 }, onClick = { "#ShopMenu", "BuyFromInfoScreen" },
            content = {
              ui.text { name = "Label", text = "BUY", fontSize = 40, at = { -104, 0 } },
              ui.icon { sprite = "hangar/star", at = { -8, 0 } },
              ui.text { name = "UpgradePriceText", fontSize = 40, at = { 92, 0 }, size = { 130, 56 } },
            },
          },
        },
      },
    },
  }
end

local function references()
  local sprites = {}
  for size = 1, 3 do table.insert(sprites, { "GunLvl" .. size .. "Reference", "hangar/gun-" .. size }) end
  for _, upgrade in ipairs(UPGRADES) do table.insert(sprites, { "ReferenceImageExplanation" .. upgrade[1], "icons/" .. upgrade[3] }) end
  return parts.references(sprites)
end

return function()
  local function way(name, x, text, icon, color, onClick)
    return ui.button {
      name = name, text = text, icon = icon, color = color, fontSize = 26, anchor = "bottom", at = { x, 62 }, size = { 296, 100 },
      onClick = onClick,
    }
  end
  return parts.menu {
    name = "ShopMenu", Shop {}, ShopNotificationClass {},
    parts.room(), showroom(), rows(),
    parts.header {
      name = "HeaderShop", title = "HANGAR", textName = "StarsNumberShopText", onBack = { "#Canvas", "ShowMenu", "#Canvas/MainMenu" },
    },
    way("ButtonFreeStars", -204, "FREE STARS", "hangar/star", "violet", { "#Canvas", "ShowMenu", "#FreeCoinsMenu" }),
    way("ButtonCheckpoints", 94, "CHECKPOINTS", "hangar/flag", "green",
      { { "#Canvas", "ShowMenu", "#CheckpointMenu" }, { "#CheckpointHolder", "PlayButtonPressed" } }),
    ui.iconButton {
      name = "ButtonRate", icon = "ui/heart", anchor = "bottom", at = { 298, 62 }, size = { 100, 100 }, onClick = { "#RatePopup", "Open" },
    },
    explanation(), references(),
  }
end
