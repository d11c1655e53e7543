-- The tunnel between two stages. It hides the ground within half a second, before the view leaves it.
local function rushing(options)
  options.sortingLayer, options.loop, options.direction, options.spread = "Default", true, -90, 0
  return ParticleSystem(options)
end

return {
  name = "WarpZone", tag = "WarpZone",
  ClipPlayer {
    autoplay = true,
    clips = {
      Open = {
        { "Tunnel", "SpriteRenderer.color.a", { 0, 0 }, { 0.35, 1 } },
        { "Flash", "SpriteRenderer.color.a", { 0.2, 0 }, { 0.48, 1, "InQuad" }, { 0.55, 1 }, { 1, 0, "OutQuad" } },
      },
    },
  },
  {
    name = "Tunnel",
    position = { 0, -3.75 },
    SpriteRenderer { sprite = "warp/tunnel", sortingLayer = "Default", sortingOrder = 100 },
    AnimatedTexture { scrollSpeed = 1.2 },
    -- For a builder that has laid new ground behind it.
    ClipPlayer { clips = { CloudsGoAway_Animation = { { ".", "SpriteRenderer.color.a", { 0, 1 }, { 1.5, 0, "InQuad" } } } } },
  },
  {
    name = "Hoops",
    position = { 0, 24 },
    rushing {
      sprites = { "warp/hoop" }, sortingOrder = 101, rate = 2.5, speed = 38, startLifetime = 1.5,
      sizeOverLife = { 0.7, 1.7 },
    },
  },
  {
    name = "Streaks",
    position = { 0, 26 },
    rushing {
      sprites = { "warp/streak" }, sortingOrder = 102, rate = 42, box = { 34, 4 }, speed = { 60, 110 },
      size = { 0.5, 1.3 },
      startLifetime = 1,
    },
  },
  {
    name = "Flash", position = { 0, -3.75 },
    SpriteRenderer { sprite = "ui/white", drawMode = "Sliced", size = { 36, 46 }, sortingLayer = "Overlay" },
  },
}
