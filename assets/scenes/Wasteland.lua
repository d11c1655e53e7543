return require("stage").scene "wasteland"
