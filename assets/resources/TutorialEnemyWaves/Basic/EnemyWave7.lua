-- A file hops over the middle from the left.
return require("tutorial.parts").wave {
  variant = "AirBasic7MiddleLeftToRightWithJump", gap = 0.45,
  { count = 6, armed = { 2, 5 }, path = { speed = 10, { -21, 3 }, { -9, 4 }, { 0, 12, lift = 1.35 }, { 9, 4 }, { 21, 3 } } },
}
