return require("boss.ship").template(2)
