-- The keepers of the player's progress. Put them first in a scene, so that they are ready when the rest is created.
-- Those that outlive scenes remove their spare copies, so any scene may hold them all and be opened by itself.
local upgrades = require "upgrades"

local managers = {}

--- The reminders that leaving the game schedules. A scene without the other managers may hold this alone.
function managers.reminders()
  return { name = "NotificationManager", NotificationManager {} }
end

function managers.all()
  return {
    { name = "CurrencyManager", CurrencyManager {} },
    { name = "EnergyManager", EnergyManager {} },
    { name = "HighScoreManager", HighScoreManager {} },
    { name = "UpgradesManager", UpgradesManager { upgradeDefinitions = upgrades.all } },
    { name = "SkillManager", SkillManager { upgradeDefs = upgrades.withUses } },
    { name = "AdsController", AdsController { providerTemplate = "Ads/PlaceholderVideo" } },
    managers.reminders(),
  }
end

return managers
