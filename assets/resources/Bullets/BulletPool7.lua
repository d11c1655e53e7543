return require("bullets").standard("main", 7)
