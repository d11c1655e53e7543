return require("skills.bullets")(12, "wing")
