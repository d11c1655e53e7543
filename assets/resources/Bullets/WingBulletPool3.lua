return require("bullets").standard("wing", 3)
