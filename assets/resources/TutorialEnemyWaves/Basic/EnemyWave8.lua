-- Twin files come in along the top and dive down the middle.
return require("tutorial.parts").wave {
  variant = "AirBasic8LeftToRightMiddleDown", gap = 0.25,
  { count = 4, mirror = true, armed = { 2 }, path = { speed = 11, { -21, 14 }, { -9, 13 }, { -3, 7 }, { -2.5, -6 }, { -2.5, -27 } } },
}
