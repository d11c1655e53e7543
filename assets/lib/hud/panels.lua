-- The panels of a flight. Their buttons call the screens' handler on "Canvas".
local ui = require "ui"

local panels = {}

local WINDOW = "AnimationHolder/PopUpHolder/AnimationHolder"

local function calls(operation)
  return { "#Canvas", operation }
end

local function plus(clip, track)
  table.insert(clip, track)
  return clip
end

-- A panel of the canvas's MenuManager. It stays active; what is in its "AnimationHolder" is off while it is closed.
local function menu(name, states, contents)
  return ui.rect {
    name = name, anchor = "fill",
    Menu {}, CanvasGroup {},
    Animator {
      default = "Closed", realTime = true, states = states,
      transitions = {
        { to = "Open", flag = "IsOpen" },
        { from = "Open", to = "Close", flag = "IsOpen", is = false },
        { from = "Close", to = "Closed" },
      },
    },
    ui.rect { name = "AnimationHolder", anchor = "fill", contents },
  }
end

local function showing(shown)
  return { "AnimationHolder", "active", { 0, shown } }
end

-- One that looks the same open or closed.
function panels.steady(name, contents)
  return menu(name, { Closed = {}, Open = {}, Close = {} }, contents or false)
end

-- One that fades in and out, and lets the pointer through the moment it closes.
function panels.fading(name, contents)
  local function fade(from, to)
    return {
      showing(true),
      { ".", "CanvasGroup.alpha", { 0, from }, { 0.18, to } }, { ".", "CanvasGroup.blocksRaycasts", { 0, to > 0 } },
    }
  end
  return menu(name, { Closed = plus(ui.clips.hidden ".", showing(false)), Open = fade(0, 1), Close = fade(1, 0) }, contents)
end

-- A window over the dimmed stage, with `messages` that can open over it. It comes `delay` seconds late.
function panels.window(name, window, messages, delay)
  local open, close = ui.clips.open(".", WINDOW), ui.clips.close(".", WINDOW)
  for _, track in ipairs(open) do
    for index = 3, #track do track[index][1] = track[index][1] + (delay or 0) end
  end
  return menu(name, {
    Closed = plus(ui.clips.hidden ".", showing(false)),
    Open = plus(plus(open, showing(true)), { ".", "CanvasGroup.blocksRaycasts", { 0, false }, { delay or 0, true } }),
    Close = plus(close, { ".", "CanvasGroup.blocksRaycasts", { 0, false } }),
  }, {
    ui.dim(),
    ui.rect { name = "PopUpHolder", at = { 0, 60 }, ui.window(ui.with(window, { name = "AnimationHolder" })) },
    messages or false,
  })
end

local function message(name, title, text, buttons)
  return ui.rect {
    name = name, anchor = "fill",
    ui.rect {
      name = "AnimationHolder", anchor = "fill",
      CanvasGroup {},
      Animator {
        default = "Hidden", realTime = true,
        states = {
          Hidden = ui.clips.hidden ".",
          ConfirmationMessageShow = ui.clips.open(".", "Panel"),
          ConfirmationMessageClose = ui.clips.close(".", "Panel"),
        },
      },
      ui.dim(),
      ui.window {
        title = title, size = { 620, 400 }, at = { 0, 40 },
        ui.text { text = text, style = "body", fontSize = 30, at = { 0, 36 }, size = { 520, 130 } },
        buttons,
      },
    },
  }
end

local function wideButton(name, text, icon, color, y, operation)
  return ui.button {
    name = name, text = text, icon = "ui/" .. icon, color = color, at = { 0, y }, size = { 400, 108 }, onClick = calls(operation),
  }
end

-- In a run, it names the stage and its quit button asks first.
function panels.pause(inRun)
  local confirmation = inRun and message(
    "PopUpHolderConfirmationMessage", "GIVE UP?", "This run will end, and the stars of this stage will be lost.", {
      ui.button { name = "QuitButton", text = "QUIT", color = "red", at = { -136, -110 }, size = { 248, 104 }, onClick = calls "LoadMainScene" },
      ui.button { name = "StayButton", text = "STAY", color = "green", at = { 136, -110 }, size = { 248, 104 }, onClick = calls "CloseConfirmationMessagePopup" },
    })
  return panels.window("PausePopUp", {
    title = "PAUSED", size = { 540, 520 },
    wideButton("ResumeButton", "RESUME", "play", "green", 104, "ResumeGameFromPause"),
    wideButton("RestartButton", "RESTART", "restart", "blue", -24, "RestartGame"),
    wideButton("HomeButton", "MENU", "home", "blue", -152, inRun and "OpenConfirmationMessagePopup" or "LoadMainScene"),
    inRun and ui.plate { anchor = "bottom", at = { 0, 2 }, size = { 250, 72 }, ui.text { name = "StageText", at = { 0, 4 }, StageText {} } } or false,
  }, confirmation)
end

local function halo(at, scale)
  return ui.image { name = "Halo", sprite = "hero/rays", at = at, scale = scale, ui.loop(ui.clips.spin(".", 14)) }
end

-- Long enough to see the plane blow up.
local CRASH_SECONDS = 0.7

local function videoOffer()
  return {
    ui.text { name = "Or", text = "OR", active = false, at = { 0, -368 } },
    ui.button {
      name = "WatchVideoButton", text = "WATCH A VIDEO", icon = "ui/video", color = "violet", active = false,
      at = { 0, -448 }, size = { 460, 100 }, onClick = calls "ShowWatchVideo",
    },
  }
end

-- The price is in the currency that `icon` shows, of which `balance` tells how much there is. `withVideo` lets a video
-- be offered in its place.
function panels.keepPlaying(icon, balance, withVideo)
  local noVideo = withVideo and message("PopUpHolderNoVideo", "NO VIDEO", "There is no video to watch right now.",
    ui.button { name = "OkButton", text = "OK", at = { 0, -110 }, onClick = calls "CloseNoVideoAvailablePopUp" })
  return panels.window("KeepPlayingPopUp", {
    title = "KEEP PLAYING?", size = { 620, 680 },
    halo({ 0, 150 }, 2.3),
    ui.image { name = "Plane", sprite = "hero/plane-0", at = { 0, 150 }, scale = 1.3, rotation = -12 },
    ui.image { name = "Heart", sprite = "ui/heart", at = { 88, 92 }, scale = 1.4, ui.loop(ui.clips.pulse(".", 1.3)) },
    ui.text { name = "Promise", text = "Fly on with full health!", at = { 0, 14 } },
    ui.rect { name = "Currency", at = { 0, -46 }, balance },
    ui.button {
      name = "KeepPlayingButton", color = "green", at = { 0, -146 }, size = { 460, 112 }, onClick = calls "Ressurect",
      content = {
        ui.text { text = "REVIVE", fontSize = 40, at = { -104, 0 } },
        ui.icon { sprite = icon, at = { 30, 0 } },
        ui.text { name = "StarsNumberTextKeepPlaying", fontSize = 40, align = "left", at = { 134, 0 }, size = { 140, 56 } },
      },
    },
    ui.button { name = "NoThanksButton", text = "NO THANKS", at = { 0, -258 }, size = { 300, 88 }, onClick = calls "ShowGameOverScreen" },
    withVideo and videoOffer() or false,
  }, noVideo, CRASH_SECONDS)
end

-- `best` goes under the score.
function panels.gameOver(best)
  return panels.window("GameOverPopUp", {
    title = "GAME OVER", size = { 600, 700 },
    halo({ 0, 190 }, 1.7),
    ui.image { name = "Trophy", sprite = "ui/trophy", at = { 0, 190 }, scale = 1.4 },
    ui.text { name = "ScoreTitle", text = "YOUR SCORE", style = "heading", color = ui.colors.gold, at = { 0, 96 } },
    ui.well { at = { 0, 22 }, size = { 440, 92 }, ui.text { name = "GameOverScoreText", fontSize = 62, size = { 400, 80 } } },
    ui.rect { name = "Best", at = { 0, -58 }, best },
    wideButton("RestartButton", "RESTART", "restart", "green", -146, "RestartGame"),
    wideButton("HomeButton", "MENU", "home", "blue", -262, "LoadMainScene"),
  }, false, CRASH_SECONDS)
end

-- The chill that lies over the stage in slow motion. It catches no pointer, since a touch is the way out; a hint
-- `hintY` above the screen's foot says so.
function panels.slowMotionBackdrop(hintY)
  return ui.image {
    name = "BlackBackgroundPause", sprite = "hud/slow-motion", anchor = "fill",
    ui.rect {
      name = "Hint", anchor = "bottom", at = { 0, hintY or 70 }, ui.loop(ui.clips.pulse(".", 1.06, 0.7)),
      ui.text { text = "TOUCH TO FLY ON", style = "heading" },
    },
  }
end

return panels
