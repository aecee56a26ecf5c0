#pragma once

#include "Device/IAnalytics.h"
#include "Engine/Log.h"

namespace Device {

/// Analytics with nowhere to report to.
class DesktopAnalytics : public IAnalytics {
public:
    void Initialize() override { Engine::Log::Info("Analytics is initialised and sends nothing."); }
};

} // namespace Device
