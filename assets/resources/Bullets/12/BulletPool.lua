return require("skills.bullets")(12, "main")
