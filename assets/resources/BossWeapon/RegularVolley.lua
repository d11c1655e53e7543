return require("boss.weapons").volley()
