return require("pickups").powerUp("Shield", "shield")
