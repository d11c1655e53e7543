-- What a stage shows around its boss: the banner, the dialogue, the health bar, and the way out.
--
-- The banner's clip is the intro. It brings in the boss's box, whose departure brings in the hero's answer if he may
-- speak, and at its end it brings in the health bar and calls the boss, whether the hero has spoken or not.
local ui = require "ui"

local interface = {}

-- Seconds into the intro: the longest exchange, a taunt of 87 letters and an answer of 83 at 0.05 s a letter, has been
-- typed by then, and the boss, which arrives a second after its call, comes in as the last box leaves.
local SUMMON_SECONDS = 12.5

local FACES = {}
for index, name in ipairs(require "boss.names") do FACES[index] = "portraits/boss-" .. name end

-- Dialogue boxes

--- The clip that slides a box up; `event` is the operation that types its line.
function interface.boxArrival(event)
  return {
    { "Box", "active", { 0, true } },
    { "Box", "position.y", { 0, -330 }, { 0.35, 0, "OutBack" } },
    events = { { 0.35, event } },
  }
end

--- The box slides away, after `hold` seconds if given.
function interface.boxDeparture(events, hold)
  hold = hold or 0
  return {
    { "Box", "position.y", { hold, 0 }, { hold + 0.25, -330, "InBack" } },
    { "Box", "active", { 0, true }, { hold + 0.25, false } },
    events = events,
  }
end

local NODDING = {
  wrap = "Loop",
  { ".", "scale.y", { 0, 1 }, { 0.22, 1.025, "InOutSine" }, { 0.44, 1, "InOutSine" } },
}

--- A box at the foot of the screen, hidden until its arrival is played.
---   name, speaker   of the holder, and the prefix of "…Face", "…NameText" and "…MessageText"
---   face, title     the portrait and the name; `faceComponent` may choose another portrait
---   suffix          ends those three names, to tell a second box of the same speaker apart
---   answers         the portrait is at the right
--- What else is listed goes on its "AnimationHolder".
function interface.dialogueBox(options)
  local side = options.answers and -1 or 1
  local speaker, suffix = options.speaker, options.suffix or ""
  return ui.rect {
    name = options.name, anchor = "bottom", at = { 0, 110 },
    {
      name = "AnimationHolder",
      table.move(options, 1, #options, 1, {}),
      {
        name = "Box",
        active = false,
        ui.image { name = "Panel", sprite = "boss-hud/dialogue" },
        ui.image {
          name = "Tag", sprite = options.answers and "boss-hud/name-tag-hero" or "boss-hud/name-tag-boss",
          at = { 12 * side, 90 },
        },
        {
          name = "Portrait",
          position = { -220 * side, -77 },
          ClipPlayer { autoplay = true, clips = { Nod = NODDING } },
          ui.image {
            name = speaker .. "Face" .. suffix, sprite = options.face, at = { 0, 105 }, options.faceComponent,
          },
        },
        ui.text {
          name = speaker .. "NameText" .. suffix, text = options.title, fontSize = 36, at = { 12 * side, 91 },
          size = { 176, 48 },
        },
        ui.text {
          name = speaker .. "MessageText" .. suffix, style = "body", fontSize = 27, align = "topLeft",
          at = { 108 * side, -12 },
          size = { 410, 124 },
        },
      },
    },
  }
end

local function bossBox()
  return interface.dialogueBox {
    name = "BossDialogHolder", speaker = "Boss", face = FACES[1], faceComponent = BossPortrait { faces = FACES },
    DialogBoss { BossMessageText = "#BossMessageText" },
    StartQuilloDialogAnimEvent {},
    ClipPlayer {
      default = "DialogArrivalBoss",
      clips = {
        DialogArrivalBoss = interface.boxArrival "TypeTextBoss",
        DialogDepartingBoss = interface.boxDeparture { { 0.25, "StartQuilloAnswer" } },
      },
    },
  }
end

--- The hero's box.
function interface.quilloBox()
  return interface.dialogueBox {
    name = "QuilloDialogHolder", speaker = "Quillo", face = "portraits/galdrim", title = "Galdrim", answers = true,
    DialogQuillo {},
    ClipPlayer {
      clips = {
        DialogArrivalQuillo = interface.boxArrival "TypeTextQuillo",
        DialogDepartingQuillo = interface.boxDeparture(),
      },
    },
  }
end

-- The banner

--- The "BOSS TIME" banner. Unless `boxless`, its clip is the whole intro: the boss's box, the health bar and the
--- call. `drawnBy` is a component for its holder that can hide it.
function interface.banner(options)
  options = options or {}
  local events = { { 0, "BossTimeSound" } }
  if not options.boxless then
    table.insert(events, { 2.4, "Play", "DialogArrivalBoss", target = "../../BossDialogHolder/AnimationHolder" })
    table.insert(events, { SUMMON_SECONDS, "SummonBoss" })
    table.insert(events, { SUMMON_SECONDS, "BossInterfaceShow" })
  end
  local sweep = {
    { "Banner", "active", { 0, true }, { 2.5, false } },
    { "Banner/Band", "scale.y", { 0, 0 }, { 0.25, 1, "OutBack" }, { 2.25, 1 }, { 2.5, 0, "InBack" } },
    { "Banner/Band", "position.x", { 0, 128 }, { 2.5, -128 } },
    { "Banner/Words", "position.x", { 0.1, 900 }, { 0.5, 16, "OutCubic" }, { 2, -16 }, { 2.35, -900, "InCubic" } },
    { "Banner/Words", "scale", { 0.8, 1 }, { 0.9, 1.1 }, { 1.2, 1 }, { 1.6, 1 }, { 1.7, 1.1 }, { 2, 1 } },
    events = events,
  }
  return ui.rect {
    name = "BossTime", at = { 0, 190 }, options.drawnBy or false,
    {
      name = "AnimationHolder",
      BossInterfaceArrivalAnimEvent {},
      not options.boxless and SummonBossAnimEvent {},
      ClipPlayer { clips = { BossTime = sweep } },
      {
        name = "Banner",
        active = false,
        rotation = 5,
        ui.image { name = "Band", sprite = "boss-hud/banner", type = "Tiled", size = { 1280, 200 } },
        {
          name = "Words",
          ui.image { name = "Emblem", sprite = "boss-hud/emblem", at = { -252, 2 }, scale = 2.1 },
          ui.text { text = "BOSS TIME", fontSize = 84, color = ui.colors.gold, at = { 78, 0 } },
        },
      },
    },
  }
end

-- The health bar

--- `options` can give the bar a `label`, `events` for its arrival, and a `sign` that comes in its place until its
--- first departure.
function interface.healthBar(options)
  options = options or {}
  local clips = {
    BossInterfaceArrival = {
      { "Bar", "active", { 0, true } },
      { "Bar", "position.x", { 0, 900 }, { 0.5, 0, "OutBack" } },
      events = options.events,
    },
    BossInterfaceDeparting = {
      { "Bar", "position.x", { 0, 0 }, { 0.4, 900, "InBack" } },
      { "Bar", "active", { 0, true }, { 0.4, false } },
      events = options.sign and { { 0.4, "Play", "DropSign", target = "Bar" } },
    },
  }
  local dropSign = { { "Sign", "active", { 0, false } }, { "Gauge", "active", { 0, true } } }
  return ui.rect {
    name = "BossHealthArmorScoreHolder", anchor = "top", at = { 16, -161 },
    {
      name = "AnimationHolder",
      ClipPlayer { default = "BossInterfaceArrival", clips = clips },
      {
        name = "Bar",
        active = false,
        {
          name = "Gauge",
          active = not options.sign,
          ui.image { name = "Frame", sprite = "boss-hud/bar" },
          ui.image {
            name = "BossHealthBar", sprite = "boss-hud/bar-fill", type = "Filled", at = { 12, 0 }, size = { 532, 34 },
            ui.text { name = "HealthBarText", text = options.label, fontSize = 29, at = { -12, 0 } },
          },
          ui.image { name = "Emblem", sprite = "boss-hud/emblem", at = { -284, 0 } },
        },
        options.sign and { { name = "Sign", options.sign }, ClipPlayer { clips = { DropSign = dropSign } } },
      },
    },
  }
end

-- The way out

--- `more` joins the panel.
function interface.stageClear(more)
  local function popIn(path, time)
    return { path, "scale", { time, 0 }, { time + 0.45, 1, "OutBack" } }
  end
  local show = {
    { "Panel", "active", { 0, true } },
    { "Panel/Glow", "rotation", { 0, 0 }, { 6, -120 } },
    popIn("Panel/Glow", 0), popIn("Panel/Badge", 0.05), popIn("Panel/Title", 0.25),
    popIn("Panel/CheckpointHolder", 0.9),
    events = { { 0, "Play", "BossInterfaceDeparting", target = "../../BossHealthArmorScoreHolder/AnimationHolder" } },
  }
  return ui.rect {
    name = "StageClearHolder", at = { 0, 190 },
    {
      name = "AnimationHolder",
      ClipPlayer { clips = { StageClear = show } },
      {
        name = "Panel",
        active = false,
        ui.image { name = "Glow", sprite = "boss-hud/rays", at = { 0, 116 } },
        ui.image { name = "Badge", sprite = "boss-hud/victory", at = { 0, 116 } },
        ui.ribbon { text = "STAGE CLEAR", size = { 520, 104 }, at = { 0, -10 } },
        ui.plate {
          name = "CheckpointHolder", at = { 0, -116 }, size = { 400, 72 },
          ui.image { name = "Flag", sprite = "boss-hud/flag", at = { -158, 6 } },
          ui.text { text = "NEW CHECKPOINT", fontSize = 32, color = ui.colors.gold, at = { 28, 0 } },
        },
        more,
      },
    },
  }
end

--- All of it, for the top level of a stage.
function interface.stage()
  return {
    ui.canvas {
      name = "BossCanvas", renderMode = "Camera", camera = "#GUICamera", sortingOrder = 40,
      interface.healthBar(), interface.banner(), bossBox(), interface.quilloBox(), interface.stageClear(),
    },
    { name = "BossStars", BossStars {} },
  }
end

return interface
