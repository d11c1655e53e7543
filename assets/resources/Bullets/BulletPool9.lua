return require("bullets").standard("main", 9)
