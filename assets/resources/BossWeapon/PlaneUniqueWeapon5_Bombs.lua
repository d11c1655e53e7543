return require("boss.weapons").bombs "PlaneUniqueWeapon5_Bombs"
