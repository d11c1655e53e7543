return require("bullets").standard("side", 9)
