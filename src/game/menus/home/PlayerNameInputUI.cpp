/*
 * Lets the player type, check and store the pilot's name. Each edit of the field arrives in
 * OnLengthChanged, which trims the text and picks the button to show. Trimming would swallow a
 * space between two words, so that space is remembered and put back with the next character.
 * Confirming stores the name, tells the listener, updates the label and closes.
 */
#include "game/menus/home/PlayerNameInputUI.h"

#include "game/audio/SoundManager.h"
#include "game/menus/home/PilotName.h"

const Registered<PlayerNameInputUI> registered;

void PlayerNameInputUI::Describe(TypeInfo<PlayerNameInputUI>& type) {
    type.Inherit<MenuPopup>();
    type.Field("ConfirmButton", &PlayerNameInputUI::ConfirmButton);
    type.Field("ConfirmButtonDisabled", &PlayerNameInputUI::ConfirmButtonDisabled);
    type.Field("inputField", &PlayerNameInputUI::inputField);
    type.Field("warn", &PlayerNameInputUI::warn);
    type.Field("anim", &PlayerNameInputUI::anim);
    type.Field("currentName", &PlayerNameInputUI::currentName);
    type.Operation("Close", &PlayerNameInputUI::Close);
    type.Operation("OnEditClick", &PlayerNameInputUI::OnEditClick);
    type.Operation("OnLengthChanged", &PlayerNameInputUI::OnLengthChanged);
    type.Operation("OnDeSelect", &PlayerNameInputUI::OnDeSelect);
    type.Operation("OnConfirmClick", &PlayerNameInputUI::OnConfirmClick);
    type.Operation("OnConfirmDisabledClick", &PlayerNameInputUI::OnConfirmDisabledClick);
}

void PlayerNameInputUI::OnStart() {
    if (!PilotName::IsChosen() && Scenes::ActiveName() == "Bootstrap") Open();
    PilotName::Show(*currentName, PilotName::Current());
}

void PlayerNameInputUI::Open() const {
    PlayOpening();
    inputField->Focus();
}

void PlayerNameInputUI::OnEditClick() const {
    SoundManager::Instance()->Play_ButtonClick();
    Open();
}

void PlayerNameInputUI::Close() {
    inputField->SetText("");
    // Comes after the field is emptied, because that change reports an empty name and so switches
    // the warning on.
    warn->SetActive(false);
    PlayClosing();
}

void PlayerNameInputUI::OnLengthChanged(std::string_view newName) {
    // After "Al " the field holds "Al" and so does beforeSpace. Typing B gives "AlB", which is
    // longer and becomes "Al B". If a letter is deleted instead, the text is not longer and the
    // space is forgotten.
    const std::string words = std::exchange(beforeSpace, "");
    if (!words.empty() && newName.size() > words.size()) {
        inputField->SetText(fmt::format("{} {}", words, newName.substr(words.size()))); // which calls this again
        return;
    }
    const bool endsInSpace = newName.ends_with(' ');
    warn->SetActive(!PilotName::HasValidLength(newName));
    TrimAndShowButtons();
    // Set after trimming, whose own change of the field can come back here and clear it.
    if (endsInSpace) beforeSpace = inputField->GetText();
}

void PlayerNameInputUI::TrimAndShowButtons() const {
    const std::string name = PilotName::Trimmed(inputField->GetText());
    inputField->SetText(name);
    ConfirmButton->SetActive(PilotName::HasValidLength(name));
    ConfirmButtonDisabled->SetActive(name.empty());
}

void PlayerNameInputUI::OnConfirmClick() {
    // A copy, since Close empties the field. The length is not checked again here, as the confirm
    // button shows only for a valid name.
    const std::string name = inputField->GetText();
    Store::SetString(PilotName::PlayerNameKey, name);
    if (OnClickConfirm) OnClickConfirm(name);
    PilotName::Show(*currentName, name);
    Close();
}
