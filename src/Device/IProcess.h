#pragma once

#include <QString>

namespace Device {

/// The app as the system runs it.
class IProcess {
public:
    virtual ~IProcess() = default;

    /// The app's own writable folder.
    virtual QString DataFolder() const = 0;

    /// Ends the app once the running frame is over.
    virtual void Exit(int code) = 0;
};

} // namespace Device
