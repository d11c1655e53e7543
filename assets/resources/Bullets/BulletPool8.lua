return require("bullets").standard("main", 8)
