return require("bullets").standard("main", 5)
