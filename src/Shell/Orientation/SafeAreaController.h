#pragma once

#include "Device/IScreen.h"
#include "Shell/Pages/PageHandler.h"

namespace Shell {

/// Fits the shown page under the notch while the screen is upright, and lets it fill the screen otherwise. It does so
/// whenever a page opens and whenever the screen turns, also under a page that stays open through the turn.
class SafeAreaController : public QObject, public Engine::Injectable, public Engine::IEntryPoint {
public:
    void Start() override;
    void Dispose() override;

private:
    void CachePortraitMaxAnchor();
    void OnPageChange(IPageController* page);
    void ApplyToShownPage();
    void ApplyPortraitSafeArea();
    void ResetToFullScreen();
    Engine::Task<> FollowScreenTurns(std::stop_token stop);

    Engine::Injected<PageHandler> _pageHandler{this};
    Engine::Injected<Device::IScreen> _screen{this};
    Engine::Subscriptions _subscriptions;
    Engine::Cancellation _turns;
    QPointF _portraitAnchorMax;
    Engine::Ref<Engine::UiObject> _mainUIPanel;
};

} // namespace Shell
