return require("skills.bullets")(26, "main")
