return require("pickups").powerUp("DoubleStars", "double-stars")
