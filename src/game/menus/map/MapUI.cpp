/*
 * Lets a touch cut the map's intro short by playing "Map" at once. MapUI and MapListener share two
 * flags: whichever ends the intro first sets animCompleted and clears animStarted, so later
 * touches are ignored.
 */
#include "game/menus/map/MapUI.h"

#include "engine/services/Input.h"

const Registered<MapUI, MapListener> registered;

void MapUI::Describe(TypeInfo<MapUI>& type) {
    type.Inherit<UIController>();
    type.Field("animator", &MapUI::animator);
    type.Field("scrollRect", &MapUI::scrollRect);
    type.Operation("SetPos", &MapUI::SetPos);
}

void MapUI::OnUpdate() {
    if (animCompleted || !animStarted || !Input::TouchBegan()) return;
    animCompleted = true;
    animStarted = false;
    animator->Play("Map");
}

void MapListener::Describe(TypeInfo<MapListener>& type) {
    type.Field("map", &MapListener::map);
    type.Operation("OnAnimCmpleted", &MapListener::OnAnimCmpleted);
}

void MapListener::OnAnimCmpleted() const {
    map->animCompleted = true;
    map->animStarted = false;
}
