return require("stage").scene "jungle"
