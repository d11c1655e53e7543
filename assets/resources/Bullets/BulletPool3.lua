return require("bullets").standard("main", 3)
