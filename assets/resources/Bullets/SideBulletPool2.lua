return require("bullets").standard("side", 2)
