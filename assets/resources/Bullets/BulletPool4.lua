return require("bullets").standard("main", 4)
