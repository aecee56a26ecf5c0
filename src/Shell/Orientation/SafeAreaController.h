#pragma once

#include "Device/IScreen.h"
#include "Shell/Pages/PageHandler.h"

namespace Shell {

/// Fits each page that opens on an upright screen under the notch; any other page fills the screen.
class SafeAreaController : public QObject, public Engine::Injectable, public Engine::IEntryPoint {
public:
    void Start() override;
    void Dispose() override { _subscriptions.Clear(); }

private:
    void CachePortraitMaxAnchor();
    void OnPageChange(IPageController* page);

    Engine::Injected<PageHandler> _pageHandler{this};
    Engine::Injected<Device::IScreen> _screen{this};
    Engine::Subscriptions _subscriptions;
    QPointF _portraitAnchorMax;
};

} // namespace Shell
