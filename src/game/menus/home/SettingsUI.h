#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/menus/home/MenuPopup.h"

/// The settings popup: the way to steer, the effects switch and the music volume.
class SettingsUI final : public MenuPopup {
public:
    static void Describe(TypeInfo<SettingsUI>& type);

    void Open() const;
    /// Stores the music volume, and releases the popup when it has closed.
    void Close();
    /// Calls back instead of releasing it.
    void Close(std::function<void()> callback);

    void RefreshState() const;
    void InitialiseSoundSettings() const;
    void ActivateFingerControl() const;
    void ActivateParallelControl() const;
    /// Lasts until the application ends.
    void ToggleSound(bool isOn) const;
    static void OnSliderChanged(float value);
    void MusicOnOff() const {}

private:
    void OnStart() override;
    void ChooseControl(int controlType) const;
    void ShowSoundSwitch() const;

    Handle<Slider> slider;
    Handle<Object> soundOn;
    Handle<Object> soundOff;
    Handle<Image> ctr1Frame;
    Handle<Image> ctr2Frame;
    Handle<Image> FingerControl;
    Handle<Image> ParallelControl;
};
