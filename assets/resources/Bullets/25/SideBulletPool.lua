return require("skills.bullets")(25, "side")
