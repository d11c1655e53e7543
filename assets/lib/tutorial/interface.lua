-- All that the tutorial shows over its flight: the HUD and panels, the three dialogue boxes, and the lesson's panel.
local bossInterface = require "boss.interface"
local hud = require "hud"
local panels = require "hud.panels"
local shop = require "tutorial.shop"
local ui = require "ui"

local HINT_Y = 310 -- clear of the dialogue boxes

local function canvas(name, order, contents)
  return ui.canvas { name = name, renderMode = "Camera", camera = "#GUICamera", sortingOrder = order, contents }
end

local function highScore()
  return ui.rect {
    name = "HighScoreHolder",
    ui.rect {
      name = "AnimationHolder",
      ClipPlayer { realTime = true, clips = { Stamp = { { ".", "scale", { 1, 0 }, { 1.4, 1, "OutBack" } } } } },
      ui.text { name = "HighScoreStamp", text = "NEW HIGH SCORE!", color = ui.colors.green },
    },
  }
end

local function screens()
  return hud.assemble {
    timeControl = Tut_Interface,
    handler = Tut_PopUpHandler(hud.wired { GreenButton = "#GreenButton", GrayButton = "#GrayButton" }),
    shop = shop.contents(),
    hintY = HINT_Y,
    windows = {
      panels.pause(false),
      panels.keepPlaying("ui/coin", shop.stars {
        name = "CurrentStarsHolder", textName = "CurrentStarsTextKeep", refusal = "NotEnoughStars",
      }),
      panels.gameOver(highScore()),
    },
  }
end

local function mentorBox()
  local arrival = bossInterface.boxArrival "TypeTextBoss"
  table.insert(arrival, { ".", "scale", { 0, 1 } }) -- the lesson shrinks it away
  return bossInterface.dialogueBox {
    name = "BossDialogHolder", speaker = "Boss", face = "portraits/sensei",
    Tut_DialogBossAndSensei {},
    StartQuilloDialogAnimEvent {},
    ClipPlayer {
      default = "DialogArrivalBoss",
      clips = { DialogArrivalBoss = arrival, DialogDepartingBoss = bossInterface.boxDeparture { { 0.25, "StartQuilloAnswer" } } },
    },
  }
end

local function talk()
  return canvas("BossCanvas", 40, {
    bossInterface.healthBar {
      label = "ZEZUZE",
      sign = ui.plate { at = { -16, 0 }, size = { 350, 72 }, ui.text { text = "TRAINING FLIGHT", at = { 0, 4 } } },
      events = { { 0, "Play", "DialogArrivalBoss", target = "../../BossDialogHolder/AnimationHolder" } },
    },
    mentorBox(),
    bossInterface.quilloBox(),
    bossInterface.banner { boxless = true, drawnBy = Canvas {} }, -- for a boss that is summoned as in the stages
    bossInterface.stageClear(ui.text { name = "StageText", style = "title", at = { 0, -116 } }),
    ui.image { name = "BossReference1", sprite = "portraits/zezuze", active = false },
  })
end

-- A hand that taps the stalls one after the other.
local function pointingHand()
  local path, y = { ".", "position" }, shop.Y - 84
  for index = 1, #shop.WEAPONS do
    local time, x = index - 1, shop.stallX(index) + 16
    table.insert(path, { time, { x, y - 44 }, "InOutSine" })
    table.insert(path, { time + 0.25, { x, y }, "InQuad" })
    table.insert(path, { time + 0.55, { x, y - 44 }, "OutQuad" })
  end
  table.insert(path, { #shop.WEAPONS, path[3][2], "InOutSine" })
  return ui.image { name = "Hand", sprite = "hud/hand", ui.loop { wrap = "Loop", path } }
end

-- Over the shop. It covers the pause button and the hint, since neither leads on from here.
local function lesson()
  local arrival = bossInterface.boxArrival()
  arrival.events = { { 0, "TypeTextBoss" } } -- before the quickest finger can end the lesson
  return canvas("LessonCanvas", 55, {
    ui.rect {
      name = "BossHealthArmorScoreHolderForce", anchor = "fill", active = false,
      ui.blocker { anchor = "topEdge", pivot = { 0.5, 1 }, size = { 0, 200 } },
      ui.plate {
        anchor = "bottom", at = { 0, HINT_Y }, size = { 440, 80 },
        ui.text { text = "PICK A WEAPON", style = "heading", color = ui.colors.gold, at = { 0, 4 } },
      },
      pointingHand(),
    },
    bossInterface.dialogueBox {
      name = "BossDialogHolderForce", speaker = "Boss", suffix = "Force", face = "portraits/sensei", title = "Hoshel-Sensei",
      Tut_DialogBossAndSensei {},
      Animator {
        default = "Hidden", realTime = true,
        states = { Hidden = {}, DialogArrivalBoss = arrival, DialogDepartingBoss = bossInterface.boxDeparture() },
      },
    },
  })
end

return { screens(), talk(), lesson(), { name = "BossStars", BossStars {} } }
