return require("skills.bullets")(21, "main")
