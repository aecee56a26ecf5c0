/*
 * Records the held state even while disabled, but signals only real changes while enabled.
 */
#include "Engine/InputActions.h"

namespace Engine {

void InputAction::SetPressed(bool isPressed)
{
    if (std::exchange(_isPressed, isPressed) == isPressed || !_isEnabled)
        return;
    if (isPressed)
        emit started();
    else
        emit canceled();
}

} // namespace Engine
