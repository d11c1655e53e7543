return require("bullets").standard("main", 10)
