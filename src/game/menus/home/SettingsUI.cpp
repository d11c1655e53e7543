/*
 * Connects the settings popup to the steering, the sound switch and the music volume, whose values
 * live in static fields of other classes. On start it loads the steering, shows the present values
 * and only then listens to the slider. A choice of steering is written to disk at once, a new
 * volume is heard at once but stored on closing, and the sound switch is not stored here.
 */
#include "game/menus/home/SettingsUI.h"

#include "game/audio/SoundManager.h"
#include "game/gameplay/hero/PlaneManager.h"

namespace {

const Registered<SettingsUI> registered;

constexpr std::string_view ControlKey = "ControlType";

// The icons of the chosen and of the other control, then their frames.
constexpr Color FullColor{1, 1, 1, 1};
constexpr Color HalfTransparentColor{1, 1, 1, 0.25f};
constexpr Color FullColor1{1, 1, 1, 1};
constexpr Color HalfTransparentColo1r{0, 0, 0, 1};

// The unchosen icon fades to a quarter of its opacity, while its frame turns black and stays
// opaque.
void ShowChoice(Image& icon, Image& frame, bool chosen) {
    icon.color = chosen ? FullColor : HalfTransparentColor;
    frame.color = chosen ? FullColor1 : HalfTransparentColo1r;
}

void StoreMusicVolume() {
    // Despite its key, the value is the volume and not a switch.
    Store::SetFloat("MusicOn", SoundManager::musicVolume);
}

} // namespace

void SettingsUI::Describe(TypeInfo<SettingsUI>& type) {
    type.Inherit<MenuPopup>();
    type.Field("slider", &SettingsUI::slider);
    type.Field("soundOn", &SettingsUI::soundOn);
    type.Field("soundOff", &SettingsUI::soundOff);
    type.Field("ctr1Frame", &SettingsUI::ctr1Frame);
    type.Field("ctr2Frame", &SettingsUI::ctr2Frame);
    type.Field("FingerControl", &SettingsUI::FingerControl);
    type.Field("ParallelControl", &SettingsUI::ParallelControl);
    // Close has two overloads, and the cast picks the one without a callback.
    type.Operation("Close", static_cast<void (SettingsUI::*)()>(&SettingsUI::Close));
    type.Operation("ActivateFingerControl", &SettingsUI::ActivateFingerControl);
    type.Operation("ActivateParallelControl", &SettingsUI::ActivateParallelControl);
    type.Operation("ToggleSound", &SettingsUI::ToggleSound);
    type.Operation("MusicOnOff", &SettingsUI::MusicOnOff);
}

void SettingsUI::OnStart() {
    // The two steering values bound what is accepted, and the present setting is passed in as the
    // default.
    PlaneManager::controlType =
        Store::GetIntWithin(ControlKey, Steering::FingerFollow, Steering::RelativeDrag, PlaneManager::controlType);
    RefreshState();
    InitialiseSoundSettings();
    // Added last, so that setting up the slider cannot reach OnSliderChanged.
    slider->onValueChanged.AddListener(OnSliderChanged);
}

void SettingsUI::Open() const {
    SoundManager::Instance()->Play_ButtonClick();
    PlayOpening();
}

void SettingsUI::Close() {
    StoreMusicVolume();
    PlayClosing();
}

void SettingsUI::Close(std::function<void()> callback) {
    StoreMusicVolume();
    PlayClosing(std::move(callback));
}

void SettingsUI::RefreshState() const {
    // Any value other than FingerFollow shows as the second control, so exactly one of the two is
    // highlighted.
    const bool followsFinger = PlaneManager::controlType == Steering::FingerFollow;
    ShowChoice(*FingerControl, *ctr1Frame, followsFinger);
    ShowChoice(*ParallelControl, *ctr2Frame, !followsFinger);
}

void SettingsUI::InitialiseSoundSettings() const {
    ShowSoundSwitch();
    // Set without notifying, because the slider is only catching up with a volume already in
    // force.
    slider->SetValueWithoutNotify(SoundManager::musicVolume);
}

void SettingsUI::ActivateFingerControl() const {
    ChooseControl(Steering::FingerFollow);
}

void SettingsUI::ActivateParallelControl() const {
    ChooseControl(Steering::RelativeDrag);
}

void SettingsUI::ChooseControl(int controlType) const {
    PlaneManager::controlType = controlType;
    RefreshState();
    SoundManager::Instance()->Play_ButtonClick();
    Store::SetInt(ControlKey, controlType);
    // Forces the choice to disk now and does not wait for the popup to close.
    Store::Save();
}

void SettingsUI::ToggleSound(bool isOn) const {
    SoundManager::soundOn = isOn ? 1 : 0;
    SoundManager::forceTurnOff = false; // or the next door to open would undo the choice
    ShowSoundSwitch();
    SoundManager::Instance()->Play_ButtonClick();
}

void SettingsUI::ShowSoundSwitch() const {
    // The two objects are opposites, so one of them is active whatever the value.
    soundOn->SetActive(SoundManager::soundOn == 1);
    soundOff->SetActive(SoundManager::soundOn != 1);
}

void SettingsUI::OnSliderChanged(float value) {
    // Dragging calls this repeatedly, so it changes the volume in memory and in the player but
    // leaves the store to Close.
    SoundManager::musicVolume = value;
    SoundManager::Instance()->ChangeMusicVolume(value);
}
