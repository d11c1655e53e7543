return require("bullets").standard("wing", 7)
