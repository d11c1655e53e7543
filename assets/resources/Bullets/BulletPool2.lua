return require("bullets").standard("main", 2)
