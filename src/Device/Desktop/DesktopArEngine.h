#pragma once

#include "Device/Ar/IArEngine.h"
#include "Device/Desktop/DesktopCamera.h"

namespace Device {

/// Tracks the desktop camera's pictures on a thread of its own, which skips all but the newest.
class DesktopArEngine : public IArEngine {
public:
    /// `camera` is a device, a video file, or empty for the first camera and failing that `sampleFootage`. `lensFile`
    /// is the camera's calibration; when it is empty or cannot be read, the camera is taken to have the usual field of
    /// view.
    DesktopArEngine(QString camera, QString sampleFootage, const QString& lensFile = {});
    ~DesktopArEngine() override;

    State CurrentState() const override { return _worker ? State::Initialized : State::Off; }
    void Initialize() override;

    ICameraDevice& CameraDevice() override { return _camera; }
    void StartCamera() override;
    void StopCamera() override;

    int AddTarget(const QString& path) override;
    void RemoveTarget(int target) override;
    void SetTargetActive(int target, bool isActive) override;

    std::optional<ArFrame> TakeFrame() override;

private:
    class Worker;

    Worker& StartedWorker();

    std::optional<Tracking::Lens> _lens;
    std::unique_ptr<Worker> _worker;
    DesktopCamera _camera;
    int _lastTarget = 0;
};

} // namespace Device
