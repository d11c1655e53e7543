// The two panels that ask for a rating.
#include "engine/animation/ClipPlayer.h"
#include "engine/ui/Image.h"
#include "game/audio/SoundManager.h"
#include "game/menus/services/RateController.h"
#include "game/ui/screens/Modal.h"

namespace {

constexpr int StarCount = 5;
constexpr int GoodRating = 4;

} // namespace

/// Asks by itself at every sixth launch, until the player has rated or declined.
class Rate final : public Behaviour {
public:
    static void Describe(TypeInfo<Rate>& type) {
        type.Operation("ShowRateMenu", &Rate::ShowRateMenu);
        type.Operation("HideRateMenu", &Rate::HideRateMenu);
        type.Operation("NoThanks", &Rate::NoThanks);
        type.Operation("RateClicked", &Rate::RateClicked);
    }

private:
    static constexpr int LaunchesBetweenPrompts = 6;

    void OnStart() override {
        alreadyRated = Store::GetInt("alreadyRated");
        appStartedNumber = Store::GetInt("appStartedNumber");
        // Six launches are enough, five are not, and any stored answer rules the prompt out for
        // good.
        if (alreadyRated == 0 && appStartedNumber >= LaunchesBetweenPrompts) StartRoutine(Ask());
    }

    Routine Ask() {
        co_await Modal::UntilTheHomeScreenIsFree();
        // The count returns to zero only after the wait. If the player leaves before the home
        // screen is free, the stored count stays and the next launch asks again.
        Store::SetInt("appStartedNumber", appStartedNumber = 0);
        Store::Save();
        ShowRateMenu();
    }

    void ShowRateMenu() const { object->Child(0)->Require<ClipPlayer>()->Play("DailyRewardArrival"); }

    void HideRateMenu() const {
        SoundManager::Instance()->Play_ButtonClick();
        object->Child(0)->Require<ClipPlayer>()->Play("DailyRewardDeparting");
    }

    void NoThanks() {
        // Declining is stored just as a rating is, so either answer ends the prompts.
        NeverAskAgain();
        HideRateMenu();
    }

    void RateClicked(int number) {
        // The exchange hands back the old value, so the first click passes and every later one
        // returns. This keeps a second star from starting the routine again.
        if (std::exchange(rateClicked, true)) return;
        // Stored before the routine and its pauses, so quitting halfway still counts as having
        // answered.
        NeverAskAgain();
        StartRoutine(ActivateStars(number), "ActivateStars");
    }

    Routine ActivateStars(int number) {
        // A number outside 1 to 5 lights no star and leaves the menu open; only the answer is
        // stored.
        if (number >= 1 && number <= StarCount) {
            for (int star = 1; star <= number; ++star) {
                // Stars are found by name, counting from 1: a rating of 3 enables Star1, Star2 and
                // Star3. The scene must keep these names.
                Scenes::At(fmt::format("RateStarsHolder/StarsHolder/Star{}", star))->Require<Image>()->enabled = true;
            }
            co_await Seconds(0.5f);
            HideRateMenu();
            // Ratings of 4 and 5 go on to the store page after another half second; 1 to 3 end
            // with the menu closing.
            if (number >= GoodRating) {
                co_await Seconds(0.5f);
                RateController::DirectlyOpen();
            }
        }
        co_await NextFrame();
        NeverAskAgain();
    }

    void NeverAskAgain() {
        // Field and store are set together, so the two agree.
        Store::SetInt("alreadyRated", alreadyRated = 1);
        Store::Save();
    }

    int appStartedNumber = 0;
    int alreadyRated = 0;
    bool rateClicked = false;
};

/// Opened by a button. A good rating goes on to the store's own review.
class RatePopup final : public Behaviour {
public:
    static void Describe(TypeInfo<RatePopup>& type) {
        type.Field("animation", &RatePopup::animation);
        type.Field("activeStars", &RatePopup::activeStars);
        type.Operation("Open", &RatePopup::Open);
        type.Operation("Close", &RatePopup::Close);
        type.Operation("OnStarClick", &RatePopup::OnStarClick);
    }

private:
    void Open() const { animation->Play("Open"); }
    void Close() const { animation->Play("Close"); }

    void OnStarClick(int index) {
        // The index counts from 0, so index 3 means four stars, the lowest rating that goes on to
        // the review.
        starCount = index + 1;
        // Every star is set, on or off, so a lower choice after a higher one clears the surplus:
        // five stars and then index 1 leaves two lit.
        for (int i = 0; i < std::ssize(activeStars); ++i) activeStars[i]->SetActive(i < starCount);
        Log::Info("Rated {}", starCount);
        starCount < GoodRating ? Close() : RateController::Instance()->RateAndReview();
    }

    Handle<ClipPlayer> animation;
    std::vector<Handle<Object>> activeStars;
    int starCount = 0;
};

const Registered<Rate, RatePopup> registered;
