return require("bullets").standard("main", 1)
