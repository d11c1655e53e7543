#include "engine/animation/ClipPlayer.h"
#include "game/gameplay/hero/QuilloPlane.h"

/// The super weapon whose four blades, its children, spread out from the plane, whirl around it and pull back in.
class Blades final : public Behaviour {
public:
    static void Describe(TypeInfo<Blades>& type) {
        type.Field("speedOfRotation", &Blades::speedOfRotation);
        type.Field("diameterOfRotation", &Blades::diameterOfRotation);
        type.Field("duration", &Blades::duration);
        type.Operation("Activate", &Blades::Activate);
    }

private:
    static constexpr std::array<Vec3, 4> Directions{{{-1, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, -1, 0}}};

    void Activate() { StartRoutine(SetStartPositionsOfBlades()); }
    void OnUpdate() override { RotationOfBlades(); }

    void RotationOfBlades() {
        if (rotationActive) object->Rotate(speedOfRotation * Time::Delta());
    }

    Routine SetStartPositionsOfBlades() {
        rotationActive = false;
        object->ForEachChild([](const Object& blade) { blade.Require<ClipPlayer>()->Play(); });
        co_await MoveBlades(diameterOfRotation);
        rotationActive = true;
        StartRoutine(DeactivateBlades());
    }

    Routine DeactivateBlades() {
        co_await Seconds(QuilloPlane::bladesDuration);
        rotationActive = false;
        object->ForEachChild([](const Object& blade) { blade.Require<ClipPlayer>()->Stop(); });
        co_await MoveBlades(0);
    }

    Routine MoveBlades(float distance) {
        float elapsed = 0;
        while (elapsed < duration) {
            for (int index = 0; index < std::ssize(Directions); ++index) {
                Object& blade = *object->Child(index);
                blade.SetLocalPosition(Lerp(blade.LocalPosition(), Directions[index] * distance, elapsed / duration));
            }
            co_await NextFrame();
            elapsed += Time::Delta();
        }
    }

    float speedOfRotation = 0;    ///< degrees a second
    float diameterOfRotation = 0; ///< from the plane to a blade
    float duration = 1;           ///< seconds of the way out, and of the way in
    bool rotationActive = false;
};

const Registered<Blades> registered;
