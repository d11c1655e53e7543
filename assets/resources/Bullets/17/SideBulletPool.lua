return require("skills.bullets")(17, "side")
