/*
 * Plays the clips of dialogue boxes and types lines into their labels. TypeLine looks at
 * dialogPressed for each letter, so pressing or letting go changes the speed in mid-line.
 */
#include "game/bosses/intro/Dialogue.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManager.h"
#include "game/bosses/intro/DialogQuillo.h"

namespace Dialogue {
namespace {

constexpr float HurriedLetterPause = 0.01f;

} // namespace

void Play(std::string_view box, std::string_view clip) {
    Scenes::At(box)->Require<ClipPlayer>()->Play(clip);
}

void BringIn(std::string_view box, std::string_view clip) {
    Play(box, clip);
    SoundManager::Instance()->Play_DialogPopupArrival();
}

void TypeLetter(Text& label, char letter) {
    const Handle<SoundManager> sounds = SoundManager::Instance();
    // A typing sound that is still playing is not started again.
    if (!sounds->dialogTextTyping->IsPlaying()) sounds->Play_DialogTextTyping();
    label.text += letter;
}

Routine TypeLine(Handle<Text> label, std::string line, float letterPause) {
    float due = 0; // carried from letter to letter, since a pause can be shorter than a frame
    for (const char letter : line) {
        if (DialogQuillo::dialogPressed) {
            label->text += letter;
            due += HurriedLetterPause;
        } else {
            TypeLetter(*label, letter);
            due += letterPause;
        }
        // With frames of 0.02 seconds, a pause of 0.05 takes three frames and leaves -0.01, so the
        // next letter waits only two.
        while (due > 0) {
            co_await NextFrame();
            due -= Time::Delta();
        }
    }
}

} // namespace Dialogue
