return require("bullets").standard("main", 6)
