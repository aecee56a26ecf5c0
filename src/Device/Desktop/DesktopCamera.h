#pragma once

#include "Device/Ar/ICameraDevice.h"

#include <QTimer>

#include <functional>
#include <memory>

class QCamera;
class QCameraDevice;
class QImage;
class QVideoFrame;
class QVideoSink;

namespace Device {

/// The chosen camera or video file, else the first camera, else the sample footage. Files play in a loop.
class DesktopCamera : public ICameraDevice {
public:
    /// `deliver` gets each frame, and an invalid one when frames stop coming.
    DesktopCamera(QString choice, QString sampleFootage, std::function<void(const QVideoFrame&)> deliver);
    ~DesktopCamera() override;

    void Start();
    void Stop();

    State CurrentState() const override { return _hasFailed ? State::Failed : _state; }
    bool HasTorch() const override;
    void SetTorch(bool isOn) override;

private:
    void Open(const QCameraDevice& device);
    void Play(const QString& path);
    void ApplyTorch();
    void OnFrame(const QVideoFrame& frame);
    void Fail(const QString& reason);

    QString _choice;
    QString _sampleFootage;
    std::function<void(const QVideoFrame&)> _deliver;
    QString _sourceName;
    State _state = State::Off;
    bool _hasFailed = false;
    bool _isTorchOn = false;
    int _silentSeconds = 0;
    QTimer _watchdog;
    std::unique_ptr<QVideoSink> _sink;
    /// The footage, or the capture session that fills the sink.
    std::unique_ptr<QObject> _source;
    std::unique_ptr<QCamera> _camera;
};

/// A frame's pixels; null when they cannot be read.
QImage PictureOf(QVideoFrame frame);

/// Throws when a chosen camera is neither a file nor a camera that is there, so that a slip is told at start.
void RequireCamera(const QString& choice);

} // namespace Device
