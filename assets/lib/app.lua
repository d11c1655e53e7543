-- The screen manager and the scene director, which outlive the scene that they are placed in.
local app = {}

local function area(name, anchorMin, anchorMax)
  return { name = name, RectTransform { anchorMin = anchorMin, anchorMax = anchorMax } }
end

local function layer(name, order, ...)
  return {
    name = name, RectTransform {}, CanvasScaler {}, CanvasScalerPortrait {},
    Canvas { renderMode = "Camera", camera = "#UICamera", sortingLayer = "UI", sortingOrder = order },
    ...
  }
end

function app.uiManager()
  return {
    name = "UIManager", layer = "UI",
    UIManager {
      _baseUIPath = "UI", _cameraUI = "UICamera", _eventSystem = "EventSystem",
      _UILayers = { "NormalLayer", "TopLayer" },
      _gameRect = "Areas/Game",
      _leftSafeRect = "Areas/Left", _rightSafeRect = "Areas/Right",
      _topSafeRect = "Areas/Top", _bottomSafeRect = "Areas/Bottom",
      _UnlitTextureColorMaterial = "Unlit/Unlit-Texture",
    },
    -- It lives on into the stages, so it must see nothing but its own canvases.
    { name = "UICamera", Camera { depth = 50, clearFlags = "DepthOnly", cullingMask = {} } },
    { name = "EventSystem", EventSystem {} },
    layer("NormalLayer", 0),
    layer("TopLayer", 1),
    layer("Areas", 0, area("Game", 0, 1), area("Left", 0, { 0, 1 }), area("Right", { 1, 0 }, 1),
      area("Top", { 0, 1 }, 1), area("Bottom", 0, { 1, 0 })),
  }
end

function app.sceneDirector()
  return {
    name = "SceneDirector", position = { -1000, 0 }, -- out of every other camera's sight
    SceneDirector { _overlayCamera = "OverlayCamera" },
    { name = "OverlayCamera", active = false, Camera { orthographicSize = 5 } },
  }
end

return app
