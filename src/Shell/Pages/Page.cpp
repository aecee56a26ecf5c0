#include "Shell/Pages/Page.h"

namespace Shell {

void PageController::Open()
{
    _isOpen = true;
    Owner().SetActive(true);
}

void PageController::Close()
{
    _isOpen = false;
    Owner().SetActive(false);
}

void AnimatorPanel::Open()
{
    Panel::Open();
    animator->setState(openAnimationName);
}

} // namespace Shell
