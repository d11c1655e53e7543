return require("bullets").standard("wing", 10)
