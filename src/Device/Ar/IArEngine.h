#pragma once

#include "Device/Ar/ICameraDevice.h"
#include "Tracking/Geometry.h"

#include <QImage>

#include <map>
#include <optional>

namespace Device {

/// A camera picture and the targets tracked in that very picture.
struct ArFrame {
    /// Null when the camera has stopped delivering.
    QImage picture;
    Tracking::Lens lens;
    std::map<int, Tracking::Pose> poses;
};

/// The camera and the model-target tracker behind the AR mode.
class IArEngine {
public:
    enum class State { Off, Initializing, Initialized, Failed };

    virtual ~IArEngine() = default;

    virtual State CurrentState() const = 0;

    /// Starts the engine, also after a failure; the state tells how that ends.
    virtual void Initialize() = 0;

    virtual ICameraDevice& CameraDevice() = 0;

    /// The camera is held, and frames come, only between these two.
    virtual void StartCamera() = 0;
    virtual void StopCamera() = 0;

    /// Loads a target file in the background and gives the target's key in `ArFrame::poses`. A file that cannot be
    /// used is logged, and its target is never found.
    virtual int AddTarget(const QString& path) = 0;
    virtual void RemoveTarget(int target) = 0;

    /// A target is looked for only while it is active, which it is not at first.
    virtual void SetTargetActive(int target, bool isActive) = 0;

    /// The newest frame, unless it was taken before.
    virtual std::optional<ArFrame> TakeFrame() = 0;
};

} // namespace Device
