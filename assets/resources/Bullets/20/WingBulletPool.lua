return require("skills.bullets")(20, "wing")
