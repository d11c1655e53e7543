return require("boss.plane").template(2)
