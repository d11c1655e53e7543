return require("pickups").powerUp("Health", "health")
