#include "Shell/Orientation/SafeAreaController.h"

namespace Shell {

void SafeAreaController::Start()
{
    CachePortraitMaxAnchor();
    _subscriptions.Add(_pageHandler, &PageHandler::pageChanged, this, &SafeAreaController::OnPageChange);
}

void SafeAreaController::CachePortraitMaxAnchor()
{
    const QSizeF screen = _screen->Size();
    const QRectF safe = _screen->SafeArea();
    const bool isTall = screen.height() > screen.width();
    _portraitAnchorMax = {1, isTall ? safe.height() / screen.height() : safe.width() / screen.width()};
}

void SafeAreaController::OnPageChange(IPageController* page)
{
    const bool isUpright = _screen->Orientation() == Device::ScreenOrientation::Portrait;
    page->GetRootTransform()->Stretch({0, 0}, isUpright ? _portraitAnchorMax : QPointF(1, 1));
}

} // namespace Shell
