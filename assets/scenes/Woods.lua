return require("stage").scene "woods"
