return require("bullets").standard("wing", 6)
