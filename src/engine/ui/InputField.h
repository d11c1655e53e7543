#pragma once

#include <string>

#include "engine/scene/Event.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

/// One line of typed text. A press on it starts the editing; enter, or a press elsewhere, ends it.
class InputField final : public Selectable {
public:
    static void Describe(TypeInfo<InputField>& type);

    const std::string& GetText() const { return text; }
    /// Cut to the limit, and without control characters. A change raises `onValueChanged`.
    void SetText(std::string_view newText);

    void Focus();
    bool IsFocused() const { return focused; }

    void OnPointerDown(const PointerEvent& pointer) override;

    Handle<Text> label; ///< shows the text as it is: tags mean nothing here
    Handle<Object> placeholder;
    int characterLimit = 64;
    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;

private:
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDisable() override;
    void OnValidate() const override;
    void SetFocused(bool value);

    std::string text;
    bool focused = false;
};

} // namespace engine
