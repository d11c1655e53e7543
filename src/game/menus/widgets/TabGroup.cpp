/*
 * Turns a click on a tab into a change of highlight and page. Each tab's button calls OnTabClick
 * with that tab's index, and the same index picks the panel, so tabs and panels must be in
 * matching order.
 */
#include "game/menus/widgets/TabGroup.h"

#include "game/audio/SoundManager.h"

const Registered<Tab, PanelGroup, TabGroup> registered;

void Tab::Describe(TypeInfo<Tab>& type) {
    type.Field("inactiveSprite", &Tab::inactiveSprite);
    type.Field("activeSprite", &Tab::activeSprite);
}

void Tab::OnCreate() {
    image = object->Require<Image>();
    _button = object->Require<Button>();
}

void PanelGroup::Describe(TypeInfo<PanelGroup>& type) {
    type.Field("_panels", &PanelGroup::_panels);
    type.Field("panelIndex", &PanelGroup::panelIndex);
    type.Operation("SetPageIndex", &PanelGroup::SetPageIndex);
}

void PanelGroup::SetPageIndex(int index) {
    panelIndex = index;
    ShowCurrentPanel();
}

void PanelGroup::ShowCurrentPanel() const {
    // An index outside the list hides every panel.
    for (int i = 0; i < std::ssize(_panels); ++i) _panels[i]->SetActive(i == panelIndex);
}

void TabGroup::Describe(TypeInfo<TabGroup>& type) {
    type.Field("_panelGroup", &TabGroup::_panelGroup);
}

// Waits for OnStart because the tabs use the image and button that their own OnCreate looks up. No
// page is turned here; the first one comes from the panel group's own panelIndex.
void TabGroup::OnStart() {
    for (int i = 0; i < std::ssize(_tabs); ++i) {
        _tabs[i]->AddSelectEvent([group = Handle(this), i] { group->OnTabClick(i); });
        _tabs[i]->Deselect();
    }
    _tabs.at(_currentTabIndex)->Select();
}

void TabGroup::OnTabClick(int index) {
    SoundManager::Instance()->Play_ButtonClick();
    // The old tab is released before the index moves on, so clicking the current tab leaves it
    // selected.
    _tabs.at(_currentTabIndex)->Deselect();
    _currentTabIndex = index;
    _tabs.at(index)->Select();
    _panelGroup->SetPageIndex(index);
}
