/*
 * Holds the active flag of a tab item and restyles its button when the flag changes. A click only
 * emits the event; the item does not activate itself.
 */
#include "Shell/Buttons/TabItemController.h"

namespace Shell {

void BaseTabItemController::OnClick()
{
    if (!_isActive)
        emit clickEvent(this);
}

void TabItemController::Initialize(bool isActive)
{
    if (isActive)
        Activate();
    else
        Deactivate();
    // Set last, so that the call above passes the check for an unchanged state: a new item already
    // counts as inactive, and `Initialize(false)` would otherwise show nothing.
    _isInitialized = true;
}

void TabItemController::Activate()
{
    if (!_isActive || !_isInitialized)
        Show(true, activeIcon, activeColor);
}

void TabItemController::Deactivate()
{
    if (_isActive || !_isInitialized)
        Show(false, unactiveIcon, unactiveColor);
}

void TabItemController::Show(bool isActive, const QUrl& iconSprite, const QColor& color)
{
    _isActive = isActive;
    // The lookup happens once, on the first call, so `button` must be set by then.
    if (!std::exchange(_hasLookedUp, true) && button) {
        if (const auto* widget = button->GetComponent<ITextImageComponentUi>()) {
            _title = widget->Text();
            _icon = widget->Image();
        }
    }
    if (_title)
        _title->SetColor(color);
    if (_icon) {
        _icon->SetSource(iconSprite);
        _icon->SetColor(color);
    }
}

} // namespace Shell
