return require "menu.energy" { "#RestoreEnergyUI", "CloseAdPromt" }
