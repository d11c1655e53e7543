return require("skills.bullets")(20, "main")
