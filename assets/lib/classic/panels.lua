-- The panels around the hangar: free stars, checkpoints, the streak of days and the two ways of asking for a rating.
local interface = require "boss.interface"
local parts = require "classic.parts"
local ui = require "ui"

local panels = {}

local function offer(o)
  return ui.card(ui.with(o, {
    size = { 600, 170 },
    ui.icon { sprite = o.icon, size = 120, at = { -218, 2 } },
    ui.text { name = o.textName, text = o.text, style = "body", align = "left", at = { -16, 30 }, size = { 250, 70 } },
    ui.icon { name = "Star", sprite = "hangar/star", size = 46, at = { -118, -36 } },
    ui.text { name = "StarsValue", text = "500", style = "number", fontSize = 36, align = "left", at = { -16, -36 }, size = { 140, 46 } },
    ui.button { text = o.action, color = "green", fontSize = 28, at = { 198, 0 }, size = { 172, 100 }, onClick = { "#FreeCoinsMenu", o.operation } },
  }))
end

function panels.freeStars()
  return parts.menu {
    name = "FreeCoinsMenu", FreeCoins {},
    parts.room(),
    ui.image { name = "Heap", sprite = "hangar/stars", anchor = "top", at = { 0, -370 }, size = { 384, 348 }, ui.loop(ui.clips.pulse(".", 1.05, 1.2)) },
    parts.header {
      name = "HeaderFreeCoins", title = "FREE STARS", textName = "StarsNumberFreeCoinsText", onBack = { "#Canvas", "ShowMenu", "#ShopMenu" },
    },
    ui.rect { name = "ContentHolder", at = { 0, -270 }, ui.rect { name = "ContentHolder", ui.panel {
      name = "AnimationHolder", size = { 680, 610 },
      offer { name = "Quillo", at = { 0, 180 }, icon = "ui/avatar-0", text = "Visit the page of Quillo Plane", action = "VISIT", operation = "OpenPageQuillo" },
      offer { name = "Zentrova", icon = "hangar/page", text = "Visit the page of Zentrova", action = "VISIT", operation = "OpenPageZentrova" },
      offer {
        name = "WatchVideo", at = { 0, -180 }, icon = "ui/video", textName = "WatchVideoText", text = "Watch a video",
        action = "WATCH", operation = "CheckWatchVideo",
        ui.dim { name = "TransparentBgNotAvailable", sprite = "ui/rounded", active = false, ui.text { text = "NO VIDEO AVAILABLE", style = "heading" } },
      },
    } } },
  }
end

-- "CheckpointHolder", with its window `at` a place and its close button bound to `onClose`. It opens by
-- "PlayButtonPressed", which fills in the balance; its PlayButton is disabled, as it has no map to build.
function panels.checkpoints(o)
  local buttons = { name = "Checkpoints", at = { 0, -84 } }
  for stage = 1, 9 do
    buttons[stage] = ui.button {
      name = "Stage" .. stage, color = "green", size = { 190, 180 }, at = { ((stage - 1) % 3 - 1) * 196, (1 - (stage - 1) // 3) * 186 },
      StartSceneFromCheckpoint { startingStage = stage }, onClick = { ".", "ContinueFromStage" },
      content = {
        ui.icon { name = "Flag", sprite = "hangar/flag", size = 76, at = { -32, 26 } },
        ui.text { name = "Number", text = tostring(stage), fontSize = 66, at = { 34, 24 } },
        ui.well {
          size = { 146, 44 }, at = { 0, -42 },
          ui.icon { sprite = "hangar/star", size = 38, anchor = "left", at = { 20, 0 } },
          ui.text { text = stage == 1 and "FREE" or tostring(200 * stage - 200), fontSize = 26, at = { 16, 1 }, size = { 96, 34 } },
        },
      },
    }
  end
  return ui.rect {
    name = "CheckpointHolder", anchor = "fill", PlayButton { enabled = false }, ShopManager { animation = "AnimationHolder" },
    ui.window {
      name = "AnimationHolder", size = { 670, 830 }, title = "CHECKPOINTS", at = o.at, onClose = o.onClose,
      CanvasGroup { alpha = 0, blocksRaycasts = false },
      ClipPlayer { realTime = true, clips = { DailyRewardArrival = ui.clips.open(".", "."), DailyRewardDeparting = ui.clips.close(".", ".") } },
      parts.balance { name = "StarsCheckpoint", at = { 0, 280 }, textName = "StarsNumberCheckpointText" },
      ui.rect(buttons),
    },
  }
end

local function day(number)
  local last = number == 6
  return ui.rect {
    name = "Day" .. number .. "Holder", at = { ((number - 1) % 3 - 1) * 196, 110 - (number - 1) // 3 * 216 },
    ui.card {
      name = "AnimationHolder", size = { 184, 206 },
      ClipPlayer { realTime = true, clips = { Today = {
        wrap = "PingPong", { ".", "scale", { 0, 1 }, { 0.55, 1.06, "InOutSine" } }, { "Today", "active", { 0, true } },
      } } },
      ui.image { name = "Today", sprite = "ui/outline", type = "Sliced", anchor = "fill", size = 8, color = ui.colors.gold, active = false },
      ui.text { name = "Day", text = "DAY " .. number, at = { 0, 72 } },
      ui.icon {
        name = "DailyRewardImage", color = "#7c80ac", size = number < 3 and 80 or 110, at = { 0, 4 },
        sprite = last and "ui/gift" or number < 3 and "hangar/star" or "hangar/stars",
      },
      ui.text { name = "RewardText", text = tostring(100 * number), style = "number", fontSize = 32, at = { 0, -66 } },
    },
  }
end

function panels.streak()
  local days = {}
  for number = 1, 6 do days[number] = day(number) end
  return ui.rect {
    name = "DailyRewardHolder", anchor = "fill", NewDailyRewards {},
    parts.popup {
      size = { 670, 820 }, title = "HANGAR STREAK",
      parts.balance { name = "Balance", at = { 0, 286 }, textName = "StarsNumberText" },
      days,
      ui.button { name = "CollectButton", text = "COLLECT", color = "green", at = { 0, -306 }, size = { 340, 108 }, onClick = { "#DailyRewardHolder", "Collect" } },
      ui.rect { name = "PowerUpCollect", ui.rect {
        name = "AnimationHolder",
        ClipPlayer { realTime = true, clips = { Reveal = {
          { "Prize", "active", { 0, true } }, { "Prize", "scale", { 0, 0 }, { 0.4, 1, "OutBack" } },
          { "Veil", "active", { 0, true } }, { "Veil", "Image.alpha", { 0, 0 }, { 0.2, 0.75 } },
          { "Prize/Glow", "rotation", { 0, 0 }, { 3, -120 } },
        } } },
        ui.dim { name = "Veil", sprite = "ui/rounded", anchor = "center", at = { 0, -66 }, size = { 622, 640 }, blocks = false, active = false },
        ui.panel {
          name = "Prize", size = 400, active = false,
          ui.image { name = "Glow", sprite = "ui/glow", size = 380, at = { 0, 30 } },
          ui.icon { name = "PowerUp", sprite = "hangar/stars", size = 220, at = { 0, 40 } },
          ui.text { name = "SixDayCountText", style = "number", fontSize = 60, at = { 0, -120 } },
        },
      } },
    },
    parts.references {
      { "ReferenceStars", "hangar/stars" }, { "ReferenceBlades", "icons/blades" }, { "ReferenceBomb", "icons/bomb" },
      { "ReferenceLaser", "icons/laser" }, { "ReferenceTesla", "icons/tesla" },
    },
  }
end

-- Five star buttons, "Button1" and on. `lit(n, at)` gives the nth's lit picture, and `onClick(n)` its binding.
local function rating(o, lit, onClick)
  local stars = { name = "StarsHolder" }
  for n = 1, 5 do
    local at = { (n - 3) * 108, 0 }
    table.insert(stars, ui.pictureButton { name = "Button" .. n, sprite = "hangar/rating", size = { 84, 82 }, at = at, onClick = onClick(n) })
    table.insert(stars, lit(n, at))
  end
  return parts.popup(ui.with(o, {
    size = { 640, 620 }, title = "RATE US",
    ui.icon { sprite = "ui/avatar-0", size = 150, at = { 0, 150 } },
    ui.text { text = "Are you enjoying Quillo Plane?", style = "body", fontSize = 30, at = { 0, 34 }, size = { 540, 60 } },
    ui.rect { name = o.holderName, at = { 0, -62 }, ui.rect(stars) },
    ui.button { name = "Decline", text = o.decline, at = { 0, -204 }, size = { 320, 100 }, onClick = o.onDecline },
  }))
end

function panels.rate()
  return ui.rect {
    name = "Rate", anchor = "fill",
    rating({ holderName = "RateStarsHolder", decline = "NO, THANKS", onDecline = { "#Rate", "NoThanks" } },
      function(n, at)
        return { name = "Star" .. n, position = at, Image { sprite = "hangar/rating-lit", enabled = false, raycastTarget = false } }
      end,
      function(n) return { "#Rate", "RateClicked", n } end),
    Rate {},
  }
end

function panels.ratePopup()
  return ui.rect {
    name = "RatePopup", anchor = "fill",
    RatePopup { animation = "AnimationHolder", activeStars = { "#Lit1", "#Lit2", "#Lit3", "#Lit4", "#Lit5" } },
    rating({ holderName = "Rating", clips = { "Open", "Close" }, decline = "CLOSE", onDecline = { "#RatePopup", "Close" } },
      function(n, at) return ui.image { name = "Lit" .. n, sprite = "hangar/rating-lit", at = at, active = false } end,
      function(n) return { "#RatePopup", "OnStarClick", n - 1 } end),
  }
end

-- The mentor's line at the first visit to the hangar, over a veil that keeps the pointer off until he has finished.
-- His box stays a while after the veil lifts, since the line is typed in under three seconds and a newcomer reads
-- slower than that.
function panels.mentor()
  local LINGERS = 2 -- seconds more, once the box would leave
  return {
    ui.rect {
      name = "BossHealthArmorScoreHolder", anchor = "fill",
      ui.rect {
        name = "AnimationHolder", anchor = "fill", BossReady {},
        ClipPlayer { default = "Arrival", clips = {
          Arrival = { { "BlackBackground", "Image.alpha", { 0, 0 }, { 0.25, 0.5 } }, events = { { 0.25, "SenseiExplanation" } } },
          BossInterfaceDeparting = {
            { "BlackBackground", "Image.alpha", { 0, 0.5 }, { 0.25, 0 } }, { "BlackBackground", "active", { 0, true }, { 0.25, false } },
          },
        } },
        ui.dim { name = "BlackBackground", active = false },
      },
    },
    interface.dialogueBox {
      name = "BossDialogHolder", speaker = "Boss", face = "portraits/sensei",
      Tut_DialogBossAndSensei {},
      ClipPlayer { clips = {
        DialogArrivalSenseiShop = interface.boxArrival "TypeTextSenseiShop",
        DialogDepartingSenseiShop = interface.boxDeparture(nil, LINGERS),
      } },
    },
  }
end

return panels
