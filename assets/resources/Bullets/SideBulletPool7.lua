return require("bullets").standard("side", 7)
