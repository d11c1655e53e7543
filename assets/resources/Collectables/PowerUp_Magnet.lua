return require("pickups").powerUp("Magnet", "magnet")
