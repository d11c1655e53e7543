return require("stage").scene "lava"
