return require("stage").scene "darkWoods"
