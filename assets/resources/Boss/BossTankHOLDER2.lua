return require("boss.tank").template(2)
