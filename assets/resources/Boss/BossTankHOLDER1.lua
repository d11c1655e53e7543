return require("boss.tank").template(1)
