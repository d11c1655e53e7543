#pragma once

#include "engine/ui/InputField.h"
#include "game/menus/home/MenuPopup.h"

/// The popup in which the player names the pilot.
class PlayerNameInputUI final : public MenuPopup {
public:
    static void Describe(TypeInfo<PlayerNameInputUI>& type);

    void Open() const;
    void OnEditClick() const;
    void Close();

    void OnLengthChanged(std::string_view newName);
    void OnDeSelect() const { TrimAndShowButtons(); }
    void OnConfirmClick();
    void OnConfirmDisabledClick() const { anim->Play("NotValid"); }

    std::function<void(const std::string&)> OnClickConfirm;

private:
    void OnStart() override;
    void TrimAndShowButtons() const;

    Handle<Object> ConfirmButton;
    Handle<Object> ConfirmButtonDisabled;
    Handle<InputField> inputField;
    Handle<Object> warn;
    Handle<ClipPlayer> anim;
    Handle<Text> currentName;
    std::string beforeSpace; // the name so far, when the last key was a space that trimming took away
};
