-- Three abreast come straight down.
return require("tutorial.parts").wave {
  variant = "AirBasic1StraighForward", gap = 0,
  { at = { { 0, 0 }, { -6, 2 }, { 6, 2 } }, path = { speed = 6.5, { 0, 25 }, { 0, -30 } } },
}
