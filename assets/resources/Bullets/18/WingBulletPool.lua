return require("skills.bullets")(18, "wing")
