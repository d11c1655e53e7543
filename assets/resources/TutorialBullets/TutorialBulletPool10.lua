return require("tutorial.parts").pool "main"
