return require("bullets").standard("side", 1)
