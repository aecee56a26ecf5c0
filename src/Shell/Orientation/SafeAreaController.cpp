/*
 * Fits the shown page's root to the screen's safe area in portrait and stretches it over the full
 * screen in other orientations. Start caches the portrait anchor before it subscribes to page
 * changes and begins polling for turns. Both paths end in ApplyToShownPage, which works on the
 * panel stored by the last page change.
 */
#include "Shell/Orientation/SafeAreaController.h"

#include "Engine/Tasks/Waits.h"

namespace Shell {

void SafeAreaController::Start()
{
    CachePortraitMaxAnchor();
    _subscriptions.Add(_pageHandler, &PageHandler::pageChanged, this, &SafeAreaController::OnPageChange);
    FollowScreenTurns(_turns.Restart());
}

void SafeAreaController::Dispose()
{
    _subscriptions.Clear();
    _turns.Cancel();
}

void SafeAreaController::CachePortraitMaxAnchor()
{
    const QSizeF screen = _screen->Size();
    const QRectF safe = _screen->SafeArea();
    // The longer side becomes the height in portrait, so its ratio is used even when starting in
    // landscape. A 1000 by 2000 screen with a safe height of 1800 gives 0.9.
    const bool isTall = screen.height() > screen.width();
    _portraitAnchorMax = {1, isTall ? safe.height() / screen.height() : safe.width() / screen.width()};
}

void SafeAreaController::OnPageChange(IPageController* page)
{
    _mainUIPanel = page->GetRootTransform();
    ApplyToShownPage();
}

void SafeAreaController::ApplyToShownPage()
{
    // A turn can be noticed before the first page change has supplied a panel.
    if (!_mainUIPanel)
        return;
    if (_screen->Orientation() == Device::ScreenOrientation::Portrait)
        ApplyPortraitSafeArea();
    else
        ResetToFullScreen();
}

void SafeAreaController::ApplyPortraitSafeArea()
{
    _mainUIPanel->Stretch({0, 0}, _portraitAnchorMax);
}

void SafeAreaController::ResetToFullScreen()
{
    _mainUIPanel->Stretch({0, 0}, {1, 1});
}

Engine::Task<> SafeAreaController::FollowScreenTurns(std::stop_token stop)
{
    // A page whose one variant serves both orientations stays open when the screen turns, and hears of it only here.
    Device::ScreenOrientation last = _screen->Orientation();
    // Cancelling the wait ends the loop by an exception, which is swallowed so that Dispose stops
    // the task quietly.
    try {
        for (;;) {
            co_await Engine::NextFrame(stop);
            // The exchange stores the new orientation as it compares, so each change is applied
            // once.
            if (const Device::ScreenOrientation now = _screen->Orientation(); std::exchange(last, now) != now)
                ApplyToShownPage();
        }
    } catch (const Engine::Cancelled&) {
    }
}

} // namespace Shell
