return require("stage").scene "sea"
