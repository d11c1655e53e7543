return require("bullets").standard("side", 6)
