return require("skills.bullets")(13, "main")
