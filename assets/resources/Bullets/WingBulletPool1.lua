return require("bullets").standard("wing", 1)
