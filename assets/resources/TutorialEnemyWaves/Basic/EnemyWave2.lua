-- An unarmed file drifts across the hero's guns from the upper left.
return require("tutorial.parts").wave {
  variant = "AirBasic2UpperLeftLowerRight", gap = 0.6,
  { count = 4, path = { speed = 8, { -9, 26 }, { -6, 15 }, { 1, 7 }, { 10, 1 }, { 21, -8 } } },
}
