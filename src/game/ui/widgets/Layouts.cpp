/*
 * Registers the layout components and exposes Refresh as a named operation.
 */
#include "game/ui/widgets/Layouts.h"

const Registered<GridLayoutGroupCenter, ContentFitterRefresh> registered;

void ContentFitterRefresh::Describe(TypeInfo<ContentFitterRefresh>& type) {
    type.Operation("Refresh", &ContentFitterRefresh::Refresh);
}
