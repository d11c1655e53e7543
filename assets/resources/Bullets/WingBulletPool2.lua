return require("bullets").standard("wing", 2)
