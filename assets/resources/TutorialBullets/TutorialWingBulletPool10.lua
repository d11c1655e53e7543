return require("tutorial.parts").pool "wing"
