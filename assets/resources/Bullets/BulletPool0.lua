return require("bullets").standard("main", 0)
