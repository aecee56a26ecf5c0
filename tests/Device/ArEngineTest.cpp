/*
 * Runs the desktop AR engine on a generated video, on unusable sources and on none, and checks the
 * pictures and the camera's state. Frames are polled: NextFrame keeps the event loop going until
 * TakeFrame gives one. A camera that fails sends a frame with a null picture, whereas a missing
 * one sends no frame.
 */
#include "Device/Desktop/DesktopArEngine.h"
#include "Support/LogSpy.h"
#include "Support/Printing.h"

#include <QCameraDevice>
#include <QMediaDevices>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QVideoFrame>

#include <gmock/gmock.h>

using namespace Device;
using CameraState = ICameraDevice::State;

namespace {

class ArEngine : public testing::Test {
protected:
    /// A quarter of a second of plain red.
    QString Footage()
    {
        const QString path = folder.filePath("red.webm");
        // Five pictures at 20 a second make the quarter second. The call below returns when the
        // tool has finished, so the file is complete by then.
        const QString pipeline = "-q videotestsrc pattern=red num-buffers=5 ! "
                                 "video/x-raw,width=90,height=60,framerate=20/1 ! vp8enc ! webmmux ! filesink";
        EXPECT_EQ(QProcess::execute("gst-launch-1.0", pipeline.split(' ') << "location=" + path), 0);
        return path;
    }

    QString Junk(const QString& name)
    {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(5000, '\x81'));
        return file.fileName();
    }

    static ArFrame NextFrame(IArEngine& engine)
    {
        std::optional<ArFrame> frame;
        // A frame that is already there ends the condition early, so checking it once more cannot
        // take a second frame and lose the first.
        if (!QTest::qWaitFor([&] { return frame || (frame = engine.TakeFrame()); }, 60'000))
            throw std::runtime_error("No frame came.");
        return *frame;
    }

    Testing::LogSpy log;
    QTemporaryDir folder;
};

TEST_F(ArEngine, LoopsAFileUntilStoppedAndOutlivesADamagedTarget)
{
    DesktopArEngine engine(Footage(), {});
    engine.SetTargetActive(engine.AddTarget(Junk("damaged.target")), true);
    for (int visit = 0; visit < 2; ++visit) {
        engine.StartCamera();
        // The file has 5 pictures, so 12 frames reach well past its end.
        for (int count = 0; count < 12; ++count) {
            const ArFrame frame = NextFrame(engine);
            ASSERT_EQ(frame.picture.size(), QSize(90, 60));
            EXPECT_EQ(frame.lens.size, frame.picture.size());
            // The far corner is checked, and 220 instead of 255 leaves room for what the lossy
            // codec changes.
            EXPECT_GT(frame.picture.pixelColor(89, 59).red(), 220);
            EXPECT_TRUE(frame.poses.empty());
        }
        EXPECT_EQ(engine.CameraDevice().CurrentState(), CameraState::Running);

        QTest::qWait(100);
        engine.StopCamera();
        // Gives a late picture time to arrive after the stop, before the check that none is left.
        QTest::qWait(100);
        EXPECT_FALSE(engine.TakeFrame());
    }
    EXPECT_THAT(log.Errors(), testing::SizeIs(1));
    EXPECT_EQ(log.Count("damaged.target"), 1);
}

TEST_F(ArEngine, ReportsAnUnusableCameraOnceAndEndsThePicture)
{
    for (const QString& choice : {QString("/dev/no-such-camera"), Junk("junk.webm"), folder.path()}) {
        // Working footage is offered as well, but it must not stand in for a camera that was
        // chosen by name.
        DesktopArEngine engine(choice, Footage());
        engine.StartCamera();
        EXPECT_TRUE(NextFrame(engine).picture.isNull()) << choice;
        EXPECT_EQ(engine.CameraDevice().CurrentState(), CameraState::Failed);
        EXPECT_EQ(log.Take("Camera '" + choice + "' cannot be used"), 1);
    }
}

TEST_F(ArEngine, WithNeitherCameraNorFootageSaysSoWithoutAnError)
{
    if (!QMediaDevices::videoInputs().isEmpty())
        GTEST_SKIP() << "This machine has a camera.";
    DesktopArEngine engine({}, folder.filePath("none.webm"));
    engine.StartCamera();
    // Past the time after which a camera that sends no pictures counts as failed.
    QTest::qWait(6000);
    EXPECT_EQ(engine.CameraDevice().CurrentState(), CameraState::Missing);
    EXPECT_FALSE(engine.TakeFrame());
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(ArEngine, ReadsTheUsualCameraFormats)
{
    // Y, U, V = 145, 54, 34, which is green.
    using Planes = std::vector<QByteArray>;
    for (const auto& [format, planes] : {std::pair(QVideoFrameFormat::Format_YUV420P, Planes{"\x91", "\x36", "\x22"}),
                                         std::pair(QVideoFrameFormat::Format_NV12, Planes{"\x91", "\x36\x22"}),
                                         std::pair(QVideoFrameFormat::Format_YUYV, Planes{"\x91\x36\x91\x22"})}) {
        QVideoFrame frame(QVideoFrameFormat({32, 8}, format));
        ASSERT_TRUE(frame.map(QVideoFrame::WriteOnly));
        for (int plane = 0; plane < frame.planeCount(); ++plane) {
            // The pattern repeats over the plane: in YUYV the byte at 5 is a U again, as 5 % 4 is
            // 1. This fits only while the bytes in a row are a multiple of the pattern's length.
            for (int i = 0; i < frame.mappedBytes(plane); ++i)
                frame.bits(plane)[i] = planes[plane][i % planes[plane].size()];
        }
        frame.unmap();
        const QColor colour = PictureOf(frame).pixelColor(31, 7);
        // Adds up the distance from pure green over the three channels: (2, 253, 1) gives 2 + 2 +
        // 1 = 5 and passes.
        EXPECT_LT(colour.red() + (255 - colour.green()) + colour.blue(), 6) << format;
    }
}

} // namespace
