return require("boss.weapons").fourLasers "PlaneUniqueWeapon3_FourLasers"
