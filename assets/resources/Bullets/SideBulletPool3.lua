return require("bullets").standard("side", 3)
