return require("skills.bullets")(25, "main")
