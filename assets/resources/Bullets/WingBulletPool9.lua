return require("bullets").standard("wing", 9)
