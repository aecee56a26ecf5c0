/*
 * Looks up the Back action once at creation and, while the component is enabled, turns each start
 * of it into a click on the button.
 */
#include "Shell/Aids/BackBehaviour.h"

namespace Shell {

void BackBehaviour::OnCreated()
{
    Engine::Required(*this, backButton, "backButton");
    _backAction = &inputAsset->Find("UI", "Back");
    _backAction->Enable();
}

void BackBehaviour::OnEnabled()
{
    WhileEnabled(_backAction, &Engine::InputAction::started, &BackBehaviour::Back);
}

} // namespace Shell
