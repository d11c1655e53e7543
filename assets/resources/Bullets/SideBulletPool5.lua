return require("bullets").standard("side", 5)
