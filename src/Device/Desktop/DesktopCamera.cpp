/*
 * Brings pictures from a camera or a looping video file to one callback, and turns video frames
 * into images. `Start` chooses the source, and both kinds end in `OnFrame` for pictures and `Fail`
 * for errors. A watchdog calls `Fail` too when pictures stay away. Failure does not stop the
 * source: the next valid frame clears it. `Stop` undoes everything but the wish for the torch,
 * which the next camera opened receives.
 */
#include "Device/Desktop/DesktopCamera.h"

#include "Device/Desktop/MediaPipeline.h"
#include "Engine/Errors.h"
#include "Engine/Log.h"

#include <QCamera>
#include <QFileInfo>
#include <QImage>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>

#include <optional>

namespace Device {
namespace {

constexpr int PatienceSeconds = 5;
constexpr auto NoSuchCamera = "no such camera or file";

/// The camera named by its identifier or description; an empty choice takes the first.
std::optional<QCameraDevice> FindCamera(const QString& choice)
{
    for (const QCameraDevice& device : QMediaDevices::videoInputs()) {
        if (choice.isEmpty() || choice == QString::fromUtf8(device.id()) || choice == device.description())
            return device;
    }
    return std::nullopt;
}

QString Unusable(const QString& camera, const QString& reason)
{
    return QString("Camera '%1' cannot be used: %2").arg(camera, reason);
}

/// Prefers the smallest size that the tracker can use in full, at a fluent rate.
auto Unsuitability(const QCameraFormat& format)
{
    // Tuples compare from the left and false sorts before true, so the least tuple wins. At 30
    // frames a second, 640×480 beats 1280×720 by area, while 320×240 loses to both as too small.
    // JPEG only breaks ties.
    const QSize size = format.resolution();
    return std::tuple(size.width() < 640 || size.height() < 480, format.maxFrameRate() < 24,
                      size.width() * size.height(), format.pixelFormat() == QVideoFrameFormat::Format_Jpeg);
}

/// Where one of Y, U and V lies in a mapped frame.
struct Channel {
    // `offset` is the byte of the first sample in a row, `step` the bytes from one sample to the
    // next.
    int plane, offset, step;
};

// Two neighbouring columns share a chroma sample, and so do `rowsPerChroma` rows: with 2, row 5
// reads chroma row 2. In YUYV, pixel 3 takes its luma from byte 6, U from byte 5 and V from byte
// 7.
QImage FromYuv(const QVideoFrame& frame, Channel y, Channel u, Channel v, int rowsPerChroma)
{
    QImage picture(frame.size(), QImage::Format_RGB32);
    for (int row = 0; row < picture.height(); ++row) {
        const auto line = [&](Channel channel, int index) {
            return frame.bits(channel.plane) + index * frame.bytesPerLine(channel.plane) + channel.offset;
        };
        const uchar *lumas = line(y, row), *blues = line(u, row / rowsPerChroma), *reds = line(v, row / rowsPerChroma);
        auto* pixels = reinterpret_cast<QRgb*>(picture.scanLine(row));
        for (int x = 0, width = picture.width(); x < width; ++x) {
            // BT.601, in 256ths.
            const int luma = 298 * (lumas[x * y.step] - 16) + 128;
            const int blue = blues[x / 2 * u.step] - 128;
            const int red = reds[x / 2 * v.step] - 128;
            // The sum can leave the range of a byte: luma 235 with V at 240 gives 434 for red,
            // which is cut to 255.
            const auto level = [luma](int chroma) { return std::clamp((luma + chroma) >> 8, 0, 255); };
            pixels[x] = qRgb(level(409 * red), level(-100 * blue - 208 * red), level(516 * blue));
        }
    }
    return picture;
}

} // namespace

// Qt's own conversion sets up OpenGL on the calling thread, so it is kept for the rare formats.
QImage PictureOf(QVideoFrame frame)
{
    if (!frame.map(QVideoFrame::ReadOnly))
        return {};
    // Unmaps on every return, after the result has been built.
    const Engine::Finally unmap([&] { frame.unmap(); });
    switch (frame.pixelFormat()) {
    case QVideoFrameFormat::Format_YUV420P:
        return FromYuv(frame, {0, 0, 1}, {1, 0, 1}, {2, 0, 1}, 2);
    case QVideoFrameFormat::Format_NV12:
        return FromYuv(frame, {0, 0, 1}, {1, 0, 2}, {1, 1, 2}, 2);
    case QVideoFrameFormat::Format_YUYV:
        return FromYuv(frame, {0, 0, 2}, {0, 1, 4}, {0, 3, 4}, 1);
    // The image only wraps the mapped memory, so it is copied before the frame is unmapped.
    case QVideoFrameFormat::Format_RGBX8888:
        return QImage(frame.bits(0), frame.width(), frame.height(), frame.bytesPerLine(0), QImage::Format_RGBX8888)
            .copy();
    default:
        return frame.toImage().convertToFormat(QImage::Format_RGB32);
    }
}

DesktopCamera::DesktopCamera(QString choice, QString sampleFootage, std::function<void(const QVideoFrame&)> deliver)
    : _choice(std::move(choice)), _sampleFootage(std::move(sampleFootage)), _deliver(std::move(deliver))
{
    // Ticks are counted rather than time, so that a stalled main thread is not blamed on the camera.
    _watchdog.callOnTimeout([this] {
        // Equality reports a silence once, at the fifth tick; a frame sets the count back to zero.
        if (++_silentSeconds == PatienceSeconds)
            Fail("no pictures arrive");
    });
}

DesktopCamera::~DesktopCamera()
{
    Stop();
}

void DesktopCamera::Start()
{
    Stop();
    // Set before a source opens, because `OnFrame` and `Fail` ignore whatever comes while the
    // state is off.
    _state = State::Running;
    _sourceName = _choice;
    _sink = std::make_unique<QVideoSink>();
    QObject::connect(_sink.get(), &QVideoSink::videoFrameChanged, _sink.get(),
                     [this](const QVideoFrame& frame) { OnFrame(frame); });
    // Runs before the source is opened, so one that never delivers a picture is reported as well.
    _watchdog.start(1000);

    if (QFileInfo(_choice).isFile())
        return Play(_choice);
    if (const auto device = FindCamera(_choice))
        return Open(*device);
    if (!_choice.isEmpty())
        return Fail(NoSuchCamera);
    // A pack need not bring footage.
    if (!QFileInfo(_sampleFootage).isFile()) {
        // With no source there is nothing to wait for, and the watchdog would report a failure.
        _watchdog.stop();
        _state = State::Missing;
        return;
    }
    _state = State::PlayingSample;
    Play(_sampleFootage);
}

void DesktopCamera::Stop()
{
    _watchdog.stop();
    // Comes before the teardown, so a late frame or error is ignored.
    _state = State::Off;
    if (_camera) {
        _camera->setTorchMode(QCamera::TorchOff);
        _camera->stop();
    }
    // The capture session refers to the camera and the sink, so it goes before them.
    _source.reset();
    _camera.reset();
    _sink.reset();
    _hasFailed = false;
    _silentSeconds = 0;
}

bool DesktopCamera::HasTorch() const
{
    return _camera && _camera->isTorchModeSupported(QCamera::TorchOn);
}

void DesktopCamera::SetTorch(bool isOn)
{
    _isTorchOn = isOn;
    ApplyTorch();
}

void DesktopCamera::Open(const QCameraDevice& device)
{
    _sourceName = device.description();
    _camera = std::make_unique<QCamera>(device);
    // A camera that lists no formats keeps its default.
    if (const auto formats = device.videoFormats(); !formats.isEmpty())
        _camera->setCameraFormat(std::ranges::min(formats, {}, Unsuitability));
    QObject::connect(_camera.get(), &QCamera::errorOccurred, _sink.get(),
                     [this](QCamera::Error, const QString& message) { Fail(message); });
    auto session = std::make_unique<QMediaCaptureSession>();
    session->setCamera(_camera.get());
    session->setVideoSink(_sink.get());
    _source = std::move(session);
    _camera->start();
    // The camera object is new, so a torch asked for earlier must be set again.
    ApplyTorch();
}

void DesktopCamera::Play(const QString& path)
{
    _sourceName = path;
    MediaPipeline::Listener listener{
        .onFrame = [this](const QVideoFrame& frame) { OnFrame(frame); },
        .onError = [this](const QString& reason) { Fail(reason); },
    };
    auto footage = std::make_unique<MediaPipeline>(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()),
                                                   MediaPipeline::Kind::SilentLoop, std::move(listener));
    footage->Play();
    _source = std::move(footage);
}

void DesktopCamera::ApplyTorch()
{
    if (HasTorch())
        _camera->setTorchMode(_isTorchOn ? QCamera::TorchOn : QCamera::TorchOff);
}

void DesktopCamera::OnFrame(const QVideoFrame& frame)
{
    // Invalid frames do not count as pictures, so the watchdog keeps counting through them.
    if (_state == State::Off || !frame.isValid())
        return;
    _hasFailed = false;
    _silentSeconds = 0;
    _deliver(frame);
}

void DesktopCamera::Fail(const QString& reason)
{
    // Only the first failure is logged and delivered until a frame arrives or the camera stops.
    if (_state == State::Off || std::exchange(_hasFailed, true))
        return;
    Engine::Log::Error(Unusable(_sourceName, reason));
    // The invalid frame tells the receiver that the last picture is out of date.
    _deliver({});
}

void RequireCamera(const QString& choice)
{
    // An empty choice passes even without a camera, since `Start` can then use the footage or
    // report the camera as missing.
    if (!choice.isEmpty() && !QFileInfo(choice).isFile() && !FindCamera(choice))
        throw Engine::Error(Unusable(choice, NoSuchCamera));
}

} // namespace Device
