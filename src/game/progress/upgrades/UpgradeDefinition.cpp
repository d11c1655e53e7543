/*
 * Binds the definition's fields to their content names and reads the bought level from the store.
 */
#include "game/progress/upgrades/UpgradeDefinition.h"

#include "engine/services/Store.h"

void UpgradeDefinition::Describe(engine::TypeInfo<UpgradeDefinition>& type) {
    type.Field("Id", &UpgradeDefinition::Id);
    type.Field("Name", &UpgradeDefinition::Name);
    type.Field("Explaination", &UpgradeDefinition::Explaination);
    type.Field("TypeId", &UpgradeDefinition::TypeId);
    type.Field("Image", &UpgradeDefinition::Image);
    type.Field("unit", &UpgradeDefinition::unit);
    type.Field("PriceSteps", &UpgradeDefinition::PriceSteps);
    type.Field("Value", &UpgradeDefinition::Value);
    type.Field("PricePerItem", &UpgradeDefinition::PricePerItem);
    type.Field("Key", &UpgradeDefinition::Key);
}

int UpgradeDefinition::StoredLevel() const {
    // Three prices allow levels 0 to 3. Keeping the result in that range protects lookups by
    // level, such as Value.at(), from a stored number that no longer fits the content.
    return engine::Store::GetIntWithin(LevelKey(), 0, MaxLevel());
}
