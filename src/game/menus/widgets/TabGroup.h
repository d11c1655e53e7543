// Tabs, and the pages that they turn.
#pragma once

#include <functional>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/Prelude.h"

class Tab final : public Behaviour {
public:
    static void Describe(TypeInfo<Tab>& type);

    void Select() const { image->sprite = activeSprite; }
    void Deselect() const { image->sprite = inactiveSprite; }
    void AddSelectEvent(std::function<void()> action) const { _button->onClick.AddListener(std::move(action)); }

private:
    void OnCreate() override;

    SpriteRef inactiveSprite;
    SpriteRef activeSprite;
    Handle<Button> _button;
    Handle<Image> image;
};

/// Shows one of its pages at a time.
class PanelGroup final : public Behaviour {
public:
    static void Describe(TypeInfo<PanelGroup>& type);

    void SetPageIndex(int index);
    void ShowCurrentPanel() const;

private:
    void OnCreate() override { ShowCurrentPanel(); }

    std::vector<Handle<Object>> _panels;
    int panelIndex = 0;
};

/// Ties the tabs on and below its object, in order, to the pages of a group.
class TabGroup final : public Behaviour {
public:
    static void Describe(TypeInfo<TabGroup>& type);

    void OnTabClick(int index);

private:
    void OnCreate() override { _tabs = object->GetAllInChildren<Tab>(); }
    void OnStart() override;

    std::vector<Handle<Tab>> _tabs;
    Handle<PanelGroup> _panelGroup;
    int _currentTabIndex = 0;
};
