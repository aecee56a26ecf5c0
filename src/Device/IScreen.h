#pragma once

#include "Device/DeviceEnums.h"

#include <QRectF>

namespace Device {

/// The phone's screen.
class IScreen {
public:
    virtual ~IScreen() = default;

    virtual ScreenOrientation Orientation() const = 0;

    /// Turns the screen and locks it there, or with `AutoRotation` lets it follow the device. It may take a while.
    virtual void RequestOrientation(ScreenOrientation orientation) = 0;

    /// In pixels; the safe area is the part that no notch or system bar covers.
    virtual QSizeF Size() const = 0;
    virtual QRectF SafeArea() const = 0;
};

} // namespace Device
