#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Prelude.h"

class PlayButton;

/// One stage's button on the map: locked, already cleared, or the highest reached.
class Checkpoint final : public Behaviour {
public:
    static void Describe(TypeInfo<Checkpoint>& type);

    void Init(int index, Handle<PlayButton> playButton);
    void SetLock() const;
    void SetAvailable() const { ShowOnly(buttonAvailable->object); }
    void SetCurrent() const { ShowOnly(buttonCurrent->object); }

private:
    void ShowOnly(Handle<Object> face) const;

    Handle<Object> buttonLock;
    Handle<Button> buttonAvailable;
    Handle<Button> buttonCurrent;
    Handle<Text> text;
};
