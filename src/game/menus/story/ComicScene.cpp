/*
 * Closes the comic in two taps. Each touch is turned into the name of the object under it, once at
 * the press and once at the release, and only a matching pair counts. The first tap hits the
 * camera's own collider and reveals the label; the second hits the label and ends the comic.
 */
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/services/Input.h"
#include "game/audio/SoundManager.h"
#include "game/core/Prelude.h"
#include "game/gameplay/events/LogoGlow.h"

/// On the comic's camera: a first tap shows the skip label, and a tap on that label closes the comic.
class ComicScene final : public Behaviour {
private:
    static constexpr float RayLength = 35;

    void OnStart() override { SoundManager::soundOn = 1; }

    void OnUpdate() override {
        if (Input::TouchBegan()) clickedItem = RaycastFunction(Input::TouchPosition());
        if (!Input::TouchEnded()) return;
        releasedItem = RaycastFunction(Input::TouchPosition());
        // A finger that slides from one object to another is no tap. Two misses do match, but
        // neither name below fits them.
        if (releasedItem != clickedItem) return;
        if (releasedItem == "Main Camera") {
            // With its own collider off, the camera no longer catches taps, which leaves them to
            // the label.
            object->Require<TapCollider>()->enabled = false;
            object->At("SkipText")->SetActive(true);
        } else if (releasedItem == "SkipText") {
            StartRoutine(OpenMainScene());
        }
    }

    static std::string RaycastFunction(Vec2 position) {
        // The touch gives x and y while z comes from the camera, so the pick starts at the
        // camera's depth and reaches 35 units.
        const Vec3 origin(Vec2(Camera::Main()->ScreenToWorldPoint(position)), Camera::Main()->object->Position().z);
        const Handle<TapCollider> hit = Physics::Pick(origin, RayLength);
        return hit ? hit->object->name : "";
    }

    static Routine OpenMainScene() { return LogoGlow::EndComic(); }

    std::string clickedItem, releasedItem;
};

const Registered<ComicScene> registered;
