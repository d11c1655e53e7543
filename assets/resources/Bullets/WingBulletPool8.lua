return require("bullets").standard("wing", 8)
