return require("boss.weapons").rockets "PlaneUniqueWeapon2_Rockets"
