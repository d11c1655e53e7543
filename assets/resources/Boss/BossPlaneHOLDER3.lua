return require("boss.plane").template(3)
