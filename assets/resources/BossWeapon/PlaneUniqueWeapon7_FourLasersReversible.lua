return require("boss.weapons").fourLasers "PlaneUniqueWeapon7_FourLasersReversible"
