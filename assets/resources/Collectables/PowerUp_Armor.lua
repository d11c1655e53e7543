return require("pickups").powerUp("Armor", "armor")
