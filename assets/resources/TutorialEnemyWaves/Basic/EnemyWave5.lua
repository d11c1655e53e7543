-- Two slow ranks cross from the left: targets for the first super weapon.
return require("tutorial.parts").wave {
  variant = "AirBasic5LeftMiddleRightMiddlePlusOffset", gap = 0.4,
  { at = { { 0, 0 }, { 0, 4 }, { 0, 0 }, { 0, 4 }, { 0, 0 }, { 0, 4 }, { 0, 0 }, { 0, 4 } }, armed = { 4 },
    path = { speed = 8, { -21, 9 }, { -8, 4 }, { 8, 4 }, { 21, 9 } } },
}
