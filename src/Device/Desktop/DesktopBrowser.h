#pragma once

#include "Device/WebView.h"

namespace Engine {
class Assets;
}

namespace Device {

class PackOnly;

/// Qt WebEngine, cut off from the network and from every file outside the pack. It starts when first needed.
class DesktopBrowser : public IBrowser, public Engine::Injectable {
public:
    /// Must run before the application object is made.
    static void Prepare();

    DesktopBrowser();
    ~DesktopBrowser() override;

    std::unique_ptr<IWebSurface> CreateSurface(FinishedCallback onFinished) override;
    void WarmUp() override;

private:
    Engine::Injected<Engine::Assets> _assets{this};
    std::shared_ptr<PackOnly> _guard;
};

} // namespace Device
