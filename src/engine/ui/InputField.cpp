/*
 * While focused, adds each frame's typed characters to the text, passes the result through
 * SetText, and ends the edit on enter or on a press elsewhere. OnLateUpdate then copies the text
 * to the label, so anything else written there is replaced. The focused flag and the text entry
 * mode of Input change together, in SetFocused.
 */
#include "engine/ui/InputField.h"

#include "engine/scene/TypeInfo.h"
#include "engine/services/Input.h"
#include "engine/services/Time.h"
#include "engine/ui/text/Utf8.h"

namespace engine {

const Registered<InputField> registered;

void InputField::Describe(TypeInfo<InputField>& type) {
    type.Inherit<Selectable>();
    type.Field("text", &InputField::text);
    type.Field("label", &InputField::label);
    type.Field("placeholder", &InputField::placeholder);
    type.Field("characterLimit", &InputField::characterLimit);
    type.Field("onValueChanged", &InputField::onValueChanged);
    type.Field("onEndEdit", &InputField::onEndEdit);
    type.Operation("Focus", &InputField::Focus);
}

// Works on code points, so the limit never splits a UTF-8 sequence. Control characters go first
// and so use up none of the limit.
void InputField::SetText(std::string_view newText) {
    std::u32string characters = DecodeUtf8(newText);
    std::erase_if(characters, [](char32_t character) { return character < U' ' || character == U'\x7F'; });
    std::string accepted = EncodeUtf8(characters.substr(0, characterLimit));
    if (accepted == text) return;
    text = std::move(accepted);
    onValueChanged(text);
}

void InputField::Focus() {
    if (IsInteractable()) SetFocused(true);
}

void InputField::OnPointerDown(const PointerEvent& pointer) {
    Selectable::OnPointerDown(pointer);
    Focus();
}

void InputField::OnUpdate() {
    if (!focused) return;
    const std::u32string typed = DecodeUtf8(Input::Typed());
    const std::size_t enter = typed.find(U'\n');
    std::u32string characters = DecodeUtf8(text);
    // Anything after the enter is dropped; with no enter, npos takes the whole input.
    for (const char32_t character : typed.substr(0, enter)) {
        if (character != U'\b') {
            characters += character;
        } else if (!characters.empty()) {
            characters.pop_back();
        }
    }
    SetText(EncodeUtf8(characters));

    if (enter != std::u32string::npos || (Input::TouchBegan() && !IsPressed())) {
        // Focus ends before the event is raised, so a listener that calls Focus again keeps it.
        SetFocused(false);
        onEndEdit(text);
    }
}

void InputField::OnLateUpdate() {
    constexpr double blinkPeriod = 1;
    label->text = text;
    label->richText = false;
    label->showCaret = focused && std::fmod(Time::Real(), blinkPeriod) < blinkPeriod / 2;
    if (placeholder) placeholder->SetActive(text.empty() && !focused);
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    // The text entry mode is shared, so a field without focus must leave it alone. No onEndEdit is
    // raised here.
    if (focused) SetFocused(false);
}

void InputField::OnValidate() const {
    if (!label) Fail("label: expected a reference to a text");
}

void InputField::SetFocused(bool value) {
    focused = value;
    Input::SetTextEntry(value);
}

} // namespace engine
