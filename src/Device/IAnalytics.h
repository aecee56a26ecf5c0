#pragma once

namespace Device {

/// The platform's analytics service. The app only starts it.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    virtual void Initialize() = 0;
};

} // namespace Device
