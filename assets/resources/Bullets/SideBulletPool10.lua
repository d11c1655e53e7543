return require("bullets").standard("side", 10)
