return require "menu.settings" { "#SettingsUI", "Close" }
