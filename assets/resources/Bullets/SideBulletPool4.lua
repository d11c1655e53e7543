return require("bullets").standard("side", 4)
