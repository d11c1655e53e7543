/*
 * Shows one stage as exactly one of three faces; Init comes first, to set the number and the
 * clicks, and a Set method then picks the face.
 */
#include "game/menus/map/Checkpoint.h"

#include "game/menus/map/PlayButton.h"

const Registered<Checkpoint> registered;

void Checkpoint::Describe(TypeInfo<Checkpoint>& type) {
    type.Field("buttonLock", &Checkpoint::buttonLock);
    type.Field("buttonAvailable", &Checkpoint::buttonAvailable);
    type.Field("buttonCurrent", &Checkpoint::buttonCurrent);
    type.Field("text", &Checkpoint::text);
}

void Checkpoint::Init(int index, Handle<PlayButton> playButton) {
    text->text = std::to_string(index);
    for (const auto& button : {buttonAvailable, buttonCurrent}) {
        // Both open faces get the same listener, so either one leads to the cost popup before
        // anything is paid. The locked face gets none.
        button->onClick.AddListener(*this, [index, playButton] { playButton->ContinueFromStage(index, false); });
    }
}

void Checkpoint::SetLock() const {
    ShowOnly(buttonLock);
    // ShowOnly leaves the label alone, so the number has to be hidden here.
    text->object->SetActive(false);
}

void Checkpoint::ShowOnly(Handle<Object> face) const {
    for (const auto& each : {buttonLock, buttonAvailable->object, buttonCurrent->object}) each->SetActive(each == face);
}
