// The small components around the hangar.
#include "engine/animation/ClipPlayer.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManager.h"
#include "game/menus/classic/MenuManager.h"
#include "game/menus/classic/Shop.h"

/// The arrows at the ends of the hangar's scrollbar.
class ScrollShop final : public Behaviour {
public:
    static void Describe(TypeInfo<ScrollShop>& type) {
        type.Operation("ScrollUp", &ScrollShop::ScrollUp);
        type.Operation("ScrollDown", &ScrollShop::ScrollDown);
    }

private:
    // Twenty presses cover a distance of 1.
    static constexpr float Step = 0.05f;

    void OnStart() override { SC = object->At("Scrollbar")->Require<Scrollbar>(); }
    // Starts from the bar's present value, so a press continues from wherever a drag left it: 0.5
    // becomes 0.55.
    void ScrollUp() const { SC->SetValue(SC->Value() + Step); }
    void ScrollDown() const { SC->SetValue(SC->Value() - Step); }

    Handle<Scrollbar> SC;
};

/// Opens and closes a panel by its clips.
class ShopManager final : public Behaviour {
public:
    static void Describe(TypeInfo<ShopManager>& type) {
        type.Field("animation", &ShopManager::animation);
        type.Operation("Open", &ShopManager::Open);
        type.Operation("Close", &ShopManager::Close);
    }

private:
    void Open() const { Play("DailyRewardArrival"); }
    void Close() const { Play("DailyRewardDeparting"); }

    void Play(std::string_view clip) const {
        SoundManager::Instance()->Play_ButtonClick();
        animation->Play(clip);
    }

    Handle<ClipPlayer> animation;
};

/// The home screen's way into the hangar, with a badge that counts the upgrades within reach.
class HangarButton final : public Behaviour {
public:
    static void Describe(TypeInfo<HangarButton>& type) {
        type.Field("badge", &HangarButton::badge);
        type.Field("count", &HangarButton::count);
        type.Operation("Open", &HangarButton::Open);
    }

private:
    // The menu manager sits on the panel's parent. Going through its ShowMenu closes the current
    // panel, refreshes the star count and lets the back key know that a panel is open.
    static void Open() {
        const Handle<Object> hangar = Scenes::At("Canvas/ShopMenu");
        hangar->Parent()->Require<MenuManager>()->ShowMenu(hangar->Require<Menu>());
    }

    // Polled each frame, so the badge follows a recount made anywhere without being told. At zero
    // the badge is hidden, though the text is still written.
    void OnUpdate() override {
        badge->SetActive(ShopNotificationClass::numberNotification > 0);
        count->text = std::to_string(ShopNotificationClass::numberNotification);
    }

    Handle<Object> badge;
    Handle<Text> count;
};

// One line registers the three components. A const at namespace scope is private to its source
// file, so other files can use the same name.
const Registered<ScrollShop, ShopManager, HangarButton> registered;
