-- A stage with the one-piece boss below its camera. Only tests open it.
local function picture(name, sprite, order, more)
  more.name = name
  more[#more + 1] = SpriteRenderer { sprite = sprite, sortingOrder = order, enabled = more.shown or false }
  more.shown = nil
  return more
end

return require("stage").scene("woods", {
  onCamera = {
    picture("Boss", "boss-plane/body", 0, {
      shown = true, active = false, layer = "BossPart", position = { 0, 8, 50 },
      Boss { bgMovingSpeed = 7 },
      CircleCollider { radius = 2.5 },
      picture("BossHit", "boss-plane/body-paint", 1, {}),
      picture("HealthBar", "boss-hud/bar-fill", 2, { shown = true, position = { 0, 9 } }),
    }),
    picture("Splendid", "boss-hud/victory", 101, { position = { 0, 8, 20 } }),
  },
  bossInterface = {
    picture("BossTime", "boss-hud/emblem", 2, { scale = 3 }),
    picture("WarpZone", "warp/tunnel", 100, { AnimatedTexture { enabled = false } }),
  },
})
