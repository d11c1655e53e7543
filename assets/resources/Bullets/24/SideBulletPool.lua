return require("skills.bullets")(24, "side")
