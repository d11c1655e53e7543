return require("stage").scene "ice"
