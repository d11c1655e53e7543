/*
 * Opens and closes a panel through its animator, whose "IsOpen" flag is the one record of the
 * state. The animator is fetched at creation, and until then the panel reads as closed.
 */
#include "game/menus/classic/Menu.h"

#include "engine/animation/Animator.h"
#include "engine/ui/RectTransform.h"

const Registered<Menu> registered;

void Menu::Describe(TypeInfo<Menu>& type) {
    type.Operation("ResetObject", &Menu::ResetObject);
    type.Operation("DisableObject", &Menu::DisableObject);
    type.Operation("LoadScene", &Menu::LoadScene);
    // Both names lead to the same load.
    type.Operation("LoadSceneAsync", &Menu::LoadScene);
}

void Menu::OnCreate() {
    _animtor = object->Require<Animator>();
    object->Require<RectTransform>()->Stretch();
}

bool Menu::IsOpen() const {
    return _animtor && _animtor->GetFlag("IsOpen");
}

void Menu::SetOpen(bool open) {
    if (_animtor) _animtor->SetFlag("IsOpen", open); // a panel that has never been shown is closed as it is
}

void Menu::DisableObject(const std::string& name) {
    // A name that is not found is ignored.
    if (const Handle<Object> found = Scenes::Find(name)) found->SetActive(false);
}
