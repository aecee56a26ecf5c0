/*
 * Turns the object by the share of a full turn that the frame time makes up of `rotationDuration`,
 * and sets it upright again when disabled.
 */
#include "Shell/Aids/RotateObject.h"

#include "Engine/Ui/UiObject.h"

namespace Shell {

void RotateObject::OnUpdate()
{
    if (rotationDuration > 0)
        Ui().setRotation(std::fmod(Ui().rotation() + 360 * Engine::FrameTime() / rotationDuration, 360));
}

void RotateObject::OnDisabled()
{
    Ui().setRotation(0);
}

} // namespace Shell
