return require("bullets").standard("wing", 5)
