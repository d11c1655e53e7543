return require("boss.tank").template(3)
