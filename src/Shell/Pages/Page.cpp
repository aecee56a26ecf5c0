/*
 * Switches pages and panels on and off; an animated panel closes in two steps, staying active
 * until its closing transition calls `OnCloseAnimationComplete`.
 */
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
    Engine::Guarded([this] {
        QQuickItem& clips = Animator();
        Panel::Open();
        clips.setState(openAnimationName);
    });
}

void AnimatorPanel::Close()
{
    Engine::Guarded([this] { Animator().setState(closeAnimationName); });
}

} // namespace Shell
