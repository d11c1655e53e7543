return require("skills.bullets")(23, "main")
