return require("boss.plane").template(1)
