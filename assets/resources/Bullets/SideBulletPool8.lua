return require("bullets").standard("side", 8)
