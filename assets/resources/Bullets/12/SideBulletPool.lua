return require("skills.bullets")(12, "side")
