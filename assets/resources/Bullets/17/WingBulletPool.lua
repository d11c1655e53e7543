return require("skills.bullets")(17, "wing")
