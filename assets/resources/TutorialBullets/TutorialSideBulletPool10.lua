return require("tutorial.parts").pool "side"
