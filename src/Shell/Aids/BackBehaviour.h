#pragma once

#include "Engine/InputActions.h"
#include "Shell/Buttons/ButtonUi.h"

namespace Shell {

/// Lets the device's back key press a screen's back button.
class BackBehaviour : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Shell::ClickButtonUi* backButton MEMBER backButton)

protected:
    void OnCreated() override;
    void OnEnabled() override;

private:
    void Back() { backButton->Click(); }

    ClickButtonUi* backButton = nullptr;
    Engine::Injected<Engine::InputActions> inputAsset{this};
    Engine::InputAction* _backAction = nullptr;
};

} // namespace Shell
