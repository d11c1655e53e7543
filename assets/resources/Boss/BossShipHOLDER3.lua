return require("boss.ship").template(3)
