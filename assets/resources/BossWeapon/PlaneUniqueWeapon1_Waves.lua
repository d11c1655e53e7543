return require("boss.weapons").waves "PlaneUniqueWeapon1_Waves"
