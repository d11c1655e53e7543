// Guns and beams go back in by playing the clip that brought them out backward.
#pragma once

#include <string_view>

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Object.h"

inline constexpr std::string_view LaserLaunch = "LaserLaunch";

/// Sets where one of an object's clips stands, from 0 to 1, and its speed. Returns the object's player.
inline engine::ClipPlayer& Cue(engine::Object& object, std::string_view clip, float normalizedTime, float speed) {
    engine::ClipPlayer& player = *object.Require<engine::ClipPlayer>();
    engine::ClipState& state = player.State(clip);
    state.SetNormalizedTime(normalizedTime);
    state.speed = speed;
    return player;
}

inline void PlayBackward(engine::Object& object, std::string_view clip) {
    Cue(object, clip, 1, -1).Play(clip);
}
