return require("boss.weapons").blades "PlaneUniqueWeapon6_Blades"
