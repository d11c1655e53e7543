-- Two more from the right, for a pupil who is slow to lift the finger.
return require("tutorial.parts").wave {
  variant = "AirBasic6RightMiddleLeftMiddlePlusOffset", gap = 0.4,
  { at = { { 0, 0 }, { 0, 4 }, { 0, 0 }, { 0, 4 }, { 0, 0 }, { 0, 4 }, { 0, 0 }, { 0, 4 } }, armed = { 3 },
    path = { speed = 8, { 21, 8 }, { 8, 3 }, { -8, 3 }, { -21, 8 } } },
}
