return require("skills.bullets")(22, "wing")
