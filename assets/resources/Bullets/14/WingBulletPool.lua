return require("skills.bullets")(14, "wing")
