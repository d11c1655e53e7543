/*
 * Writes the given count into the text and shows the badge's root only while it is above 0, so 0
 * and negative counts hide it.
 */
#include "game/menus/widgets/AvailableUpdateIndicator.h"

const Registered<AvailableUpdateIndicator> registered;

void AvailableUpdateIndicator::Describe(TypeInfo<AvailableUpdateIndicator>& type) {
    type.Field("indicatorRoot", &AvailableUpdateIndicator::indicatorRoot);
    type.Field("text", &AvailableUpdateIndicator::text);
}

void AvailableUpdateIndicator::SetAvailable(int count) {
    available = count;
    text->text = std::to_string(count);
    indicatorRoot->SetActive(count > 0);
}
