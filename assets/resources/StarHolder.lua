return require("pickups").star(StarDestroyer {})
