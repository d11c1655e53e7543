-- The same from the upper right, and one of them shoots.
return require("tutorial.parts").wave {
  variant = "AirBasic3UpperRightLowerLeft", gap = 0.55,
  { count = 5, armed = { 3 }, path = { speed = 9, { 10, 26 }, { 7, 15 }, { -1, 8 }, { -10, 2 }, { -21, -7 } } },
}
