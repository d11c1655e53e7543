return require("bullets").standard("wing", 4)
