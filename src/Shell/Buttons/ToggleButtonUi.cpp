/*
 * Follows an engine toggle that is looked up on first use, and restyles the widgets from its
 * state. User changes arrive through `valueChanged` and are passed on as events, while
 * `isOnChanged` only refreshes the look.
 */
#include "Shell/Buttons/ToggleButtonUi.h"

namespace Shell {
namespace {

/// Colours given in different notations, or with rounding between them, count as the same colour.
bool AreSameColor(const QColor& first, const QColor& second)
{
    const std::array<float, 4> a{first.redF(), first.greenF(), first.blueF(), first.alphaF()};
    const std::array<float, 4> b{second.redF(), second.greenF(), second.blueF(), second.alphaF()};
    double sum = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        sum += double(a[i] - b[i]) * double(a[i] - b[i]);
    // The sum is a squared distance, so colours within about 0.00001 match. A single 8-bit step,
    // 1/255, gives about 0.000015 and counts as different.
    return sum < 1e-10;
}

} // namespace

Engine::Toggle& ToggleButtonUi::Button()
{
    if (!_button)
        Initialize();
    return *_button;
}

void ToggleButtonUi::SetState(bool isOn, bool withNotify)
{
    // Applied directly, so the look is right even if the toggle already has this state and reports
    // no change.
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
    // Both pictures must be given; with only one, the toggle could not switch back.
    if (hasIconChange && icon && !activeIcon.isEmpty() && !inactiveIcon.isEmpty())
        icon->SetSource(isOn ? activeIcon : inactiveIcon);
    if (!hasColorChange)
        return;

    // A pair of equal colours, such as two that were never set, leaves the graphic its own colour.
    const auto tint = [isOn](Engine::Graphic* graphic, const QColor& active, const QColor& inactive) {
        if (graphic && !AreSameColor(active, inactive))
            graphic->SetColor(isOn ? active : inactive);
    };
    tint(hasTitle ? title : nullptr, activeTitleColor, inactiveTitleColor);
    tint(hasIcon ? icon : nullptr, activeIconColor, inactiveIconColor);
    tint(background, activeBackgroundColor, inactiveBackgroundColor);
    tint(shadow, activeShadowColor, inactiveShadowColor);
    tint(outline, activeOutlineColor, inactiveOutlineColor);
}

} // namespace Shell
