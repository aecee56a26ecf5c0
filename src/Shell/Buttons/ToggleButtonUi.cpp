#include "Shell/Buttons/ToggleButtonUi.h"

namespace Shell {

Engine::Toggle& ToggleButtonUi::Button()
{
    if (!_button)
        Initialize();
    return *_button;
}

void ToggleButtonUi::SetState(bool isOn, bool withNotify)
{
    UpdateToggleVisuals(isOn);
    if (withNotify)
        Button().SetIsOn(isOn);
    else
        Button().SetIsOnWithoutNotify(isOn);
}

void ToggleButtonUi::Initialize()
{
    _button = GetComponent<Engine::Toggle>();
    Engine::Listen(&*_button, &Engine::Toggle::valueChanged, this, &ToggleButtonUi::OnToggle);
    // A group also switches its toggles off without their event.
    Engine::Listen(&*_button, &Engine::Toggle::isOnChanged, this, [this] { UpdateToggleVisuals(IsActive()); });
}

void ToggleButtonUi::OnToggle(bool isOn)
{
    OnClick();
    emit toggleEvent(isOn);
}

void ToggleButtonUi::UpdateToggleVisuals(bool isOn)
{
    if (hasIconChange && icon && !activeIcon.isEmpty() && !inactiveIcon.isEmpty())
        icon->SetSource(isOn ? activeIcon : inactiveIcon);
    if (!hasColorChange)
        return;

    const auto tint = [isOn](Engine::Graphic* graphic, const QColor& active, const QColor& inactive) {
        if (graphic && active != inactive)
            graphic->SetColor(isOn ? active : inactive);
    };
    tint(hasTitle ? title : nullptr, activeTitleColor, inactiveTitleColor);
    tint(hasIcon ? icon : nullptr, activeIconColor, inactiveIconColor);
    tint(background, activeBackgroundColor, inactiveBackgroundColor);
    tint(shadow, activeShadowColor, inactiveShadowColor);
    tint(outline, activeOutlineColor, inactiveOutlineColor);
}

} // namespace Shell
