return require("skills.bullets")(15, "main")
