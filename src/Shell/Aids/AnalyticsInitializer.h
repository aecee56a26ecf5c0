#pragma once

#include "Device/IAnalytics.h"
#include "Engine/Scene/Component.h"

namespace Shell {

/// Starts the platform's analytics service.
class AnalyticsInitializer : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnStarted() override { _analytics->Initialize(); }

private:
    Engine::Injected<Device::IAnalytics> _analytics{this};
};

} // namespace Shell
