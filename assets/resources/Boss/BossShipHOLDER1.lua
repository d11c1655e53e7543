return require("boss.ship").template(1)
