return require("skills.bullets")(19, "wing")
