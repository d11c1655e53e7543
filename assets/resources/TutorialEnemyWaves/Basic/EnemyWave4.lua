-- A file dips into view on the right and climbs away on the left.
return require("tutorial.parts").wave {
  variant = "AirBasic4Upper180RightToLeft", gap = 0.5,
  { count = 5, armed = { 1 }, path = { speed = 9, { 8, 26 }, { 8, 16 }, { 5, 9 }, { 0, 7 }, { -5, 9 }, { -8, 16 }, { -8, 26 } } },
}
