#pragma once

#include "engine/ui/Text.h"
#include "game/core/Prelude.h"

/// Turns the button on its object grey while it is unavailable.
class GreyscaleButton final : public Component {
public:
    static void Describe(TypeInfo<GreyscaleButton>& type);

    void SetButtonEnable(bool enable);

private:
    void Recolour(Text& text, bool enable);

    bool _interactableInGreyscale = false;
    bool _isGreyText = false;
    bool _isGreyOutline = false; ///< counts only together with `_isGreyText`
    Color _textColorGrey;
    Color _textColorOutlineGrey;
    bool _isInGreyscale = false;
    Color _textColorNormal;
    Color _textColorOutlineNormal;
};
