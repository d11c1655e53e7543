return require("skills.bullets")(15, "side")
