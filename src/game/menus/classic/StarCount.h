#pragma once

#include "game/core/Prelude.h"

namespace engine {
class Text;
}

/// Counts a text from the number it shows to `target`, in ten steps 0.07 s apart, or at once when it shows that
/// already. The last step is always `target` itself.
Routine CountStars(Handle<Text> text, int target);
