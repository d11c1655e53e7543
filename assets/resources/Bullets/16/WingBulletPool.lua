return require("skills.bullets")(16, "wing")
