return require("boss.weapons").tesla "PlaneUniqueWeapon4_Tesla"
