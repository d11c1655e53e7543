/*
 * Pays stars for visiting a social page or for the video button and counts the new total up on
 * screen. Visit records the page and the reward in Store before a routine waits for the network
 * and opens the page. The reward is paid in OnApplicationPause, as the game goes to the
 * background, not when the player comes back. The pending flag and the page id are static and
 * Store holds a copy, so a visit can outlive the component that began it.
 */
#include "game/menus/classic/FreeCoins.h"

#include "engine/services/DeviceServices.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManager.h"
#include "game/menus/classic/Shop.h"
#include "game/menus/classic/StarCount.h"
#include "game/menus/services/Links.h"

const Registered<FreeCoins> registered;

void FreeCoins::Describe(TypeInfo<FreeCoins>& type) {
    type.Operation("OpenPageZentrova", &FreeCoins::OpenPageZentrova);
    type.Operation("OpenPageQuillo", &FreeCoins::OpenPageQuillo);
    type.Operation("CheckWatchVideo", &FreeCoins::CheckWatchVideo);
    type.Operation("WatchVideoReward", &FreeCoins::WatchVideoReward);
    type.Operation("VideoNotAvailable", &FreeCoins::VideoNotAvailable);
    type.Operation("WatchVideoAvailableCallback", &FreeCoins::WatchVideoAvailableCallback);
    type.Operation("DisableFollowButton", &FreeCoins::DisableFollowButton);
    type.Operation("ShowBanner", &FreeCoins::ShowBanner);
    type.Operation("HideBanner", &FreeCoins::HideBanner);
    type.Static(IDstranice, otisaoDaLajkuje);
}

// At creation, because the panel is reset in the very call that first shows it.
void FreeCoins::OnCreate() {
    const Handle<Object> video = object->At("ContentHolder/ContentHolder/AnimationHolder/WatchVideo");
    watchVideoText = video->At("WatchVideoText");
    videoNotAvailable = video->At("TransparentBgNotAvailable");
    video->At("StarsValue")->Require<Text>()->text = std::to_string(watchVideoReward);
}

void FreeCoins::Visit(const std::string& page) {
    SoundManager::Instance()->Play_ButtonClick();
    const Links links = Links::Load();
    const Links::Page& visited = page == "Quillo" ? links.quillo : links.zentrova;
    IDstranice = visited.id;
    otisaoDaLajkuje = true;
    Store::SetInt("otisaoDaLajkuje", followUsReward);
    Store::SetString("IDstranice", IDstranice);
    Store::SetString("stranica", page);
    Store::Save();
    StartRoutine(otvaranjeStranice(visited.address, page));
}

Routine FreeCoins::otvaranjeStranice(std::string url, std::string stranicaa) {
    leftApp = false;
    stranica = stranicaa;
    const Links links = Links::Load();
    const std::string appLink = links.socialAppPageScheme + IDstranice;
    const auto request = Service<Network>().Reach(links.reachabilityAddress);
    while (!request->IsDone()) co_await NextFrame();
    if (!request->Error().empty()) {
        Log::Warning("The network cannot be reached, so the page stays closed: {}", request->Error());
        co_return;
    }

    // Raised again, since a pause during the wait for the network clears it in OnApplicationPause.
    otisaoDaLajkuje = true;
    // With the social app installed the page opens there, by its scheme and id; otherwise the
    // page's own address is used.
    Service<Browser>().OpenUrl(checkPackageAppIsPresent(links.socialAppPackage) ? appLink : url);
    Store::SetInt("Like" + stranicaa, 1);
    Store::Save();
}

bool FreeCoins::checkPackageAppIsPresent(const std::string& package) {
    return std::ranges::count(Service<AppStore>().InstalledPackages(), package) > 0;
}

void FreeCoins::OnApplicationPause(bool paused) {
    // True just for a pause that finds a visit pending. A resume, or a pause with nothing pending,
    // ends at the next line.
    leftApp = paused && otisaoDaLajkuje;
    if (!leftApp) return;
    otisaoDaLajkuje = false;
    // The amount is the one Visit stored, 500, and must be read before the loop below erases its
    // key.
    GiveReward(Store::GetInt("otisaoDaLajkuje"));
    stranica = Store::GetString("stranica", stranica); // the visit may date from an earlier load of the menu
    for (const char* key : {"otisaoDaLajkuje", "IDstranice", "stranica"}) Store::Erase(key);
    Store::SetInt("Like" + stranica, 1);
    Store::Save();
}

void FreeCoins::GiveReward(int reward) {
    Shop::AddStars(reward);
    // A second reward during the count replaces the running counter, so two routines do not write
    // the same text.
    StopRoutine("MoneyCounter");
    StartRoutine(MoneyCounter(), "MoneyCounter");
}

Routine FreeCoins::MoneyCounter() {
    const Handle<Text> text = Scenes::At("StarsNumberFreeCoinsText")->Require<Text>();
    ShopNotificationClass::Recount();
    co_await CountStars(text, Shop::stars);
    // Shows the total as it stands when the count ends.
    text->text = std::to_string(Shop::stars);
}

void FreeCoins::CheckWatchVideo() {
    SoundManager::Instance()->Play_ButtonClick();
    GiveReward(watchVideoReward);
}

void FreeCoins::WatchVideoAvailableCallback(bool available) const {
    Log::Info("WatchVideoAvailableCallback {}", available);
    // A positive answer changes nothing, as MenuManager::ShowMenu has already reset the panel to
    // the video offer on opening it.
    if (available) return;
    Log::Info("WatchVideoAvailableCallback GASI IH{}", available);
    ShowVideoAvailable(false);
}

void FreeCoins::ShowVideoAvailable(bool available) const {
    watchVideoText->SetActive(available);
    videoNotAvailable->SetActive(!available);
}
