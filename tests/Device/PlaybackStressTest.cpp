/*
 * Makes three one-second clips with gst-launch-1.0, then drives two players and a file-fed camera
 * with random calls while spinning threads occupy the processor. Signal handlers and a frame
 * callback gather the results in local counters, and the loop handles events for a few
 * milliseconds between calls. A last, fixed round asks for an end, a new picture and a new camera
 * frame. The errors collected along the way are checked after it.
 */
#include "Device/Desktop/DesktopCamera.h"
#include "Device/Desktop/DesktopPlayback.h"
#include "Support/LogSpy.h"
#include "Support/Printing.h"
#include "Support/Watchdog.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QVideoFrame>

#include <gmock/gmock.h>

#include <random>

using namespace Device;

namespace {

// Returns the path even when the launch fails; the failure is only recorded. The pipeline is split
// at single spaces, so it must not hold double ones. The location is appended after the split, so
// a folder name with a space stays one argument, and it becomes a property of the closing
// filesink.
QString Make(const QTemporaryDir& folder, const QString& name, const QString& pipeline)
{
    const QString path = folder.filePath(name);
    EXPECT_EQ(QProcess::execute("gst-launch-1.0", ("-q " + pipeline + " ! filesink").split(' ') << "location=" + path),
              0);
    return path;
}

/// Keeps every core busy while it lives.
class Load {
public:
    Load()
    {
        // hardware_concurrency() may return 0 when the count is unknown; one thread is started
        // then.
        for (unsigned core = 0; core < std::max(std::thread::hardware_concurrency(), 1U); ++core)
            _threads.emplace_back([](std::stop_token stop) {
                while (!stop.stop_requested())
                    std::atomic_signal_fence(std::memory_order_relaxed);
            });
    }

private:
    // A jthread asks its thread to stop and joins it when destroyed, so no destructor is needed
    // here.
    std::vector<std::jthread> _threads;
};

} // namespace

/// Clips, voice-overs and the camera's footage are changed and sought at random, without waiting for any of them, on
/// a machine that has no core to spare. PLAYBACK_CHANGES sets how many changes; the watchdog ends a run that freezes.
TEST(PlaybackStress, ChangesAndSeeksWithoutFreezingOnABusyMachine)
{
    // A value that is not a number reads as 0: the random part is then skipped and the last round
    // still runs.
    const int changes =
        qEnvironmentVariableIsSet("PLAYBACK_CHANGES") ? qEnvironmentVariableIntValue("PLAYBACK_CHANGES") : 300;
    const QTemporaryDir folder;
    const QString sound = "audiotestsrc num-buffers=43 ! vorbisenc";
    const QList<QUrl> clips = {
        QUrl::fromLocalFile(
            Make(folder, "a.webm",
                 "videotestsrc num-buffers=20 ! video/x-raw,width=160,height=120,framerate=20/1 ! vp8enc "
                 "! mux.video_0 " +
                     sound + " ! mux.audio_0 webmmux name=mux")),
        QUrl::fromLocalFile(Make(folder, "b.webm",
                                 "videotestsrc pattern=ball num-buffers=30 ! video/x-raw,width=90,height=60 ! vp8enc ! "
                                 "webmmux")),
        QUrl::fromLocalFile(Make(folder, "c.ogg", sound + " ! oggmux")),
    };
    const QString footage = clips[1].toLocalFile();

    const Testing::LogSpy log;
    const Testing::Watchdog watchdog;
    // Declared before the players, so it outlives the one that draws on it.
    VideoPicture screen;
    screen.setSize({90, 60});
    DesktopPlayback video, voice;
    video.SetVideoOutput(&screen);
    QStringList errors;
    for (IPlayback* playback : {&video, &voice})
        QObject::connect(playback, &IPlayback::failed, playback, [&](const QString& reason) { errors << reason; });
    // Both only grow, so the last check can compare them with an earlier reading.
    int pictures = 0, footageFrames = 0;
    // Each clip blanks the screen, so this counts the clips whose picture came.
    QObject::connect(&screen, &VideoPicture::contentRectChanged, &screen,
                     [&] { pictures += !screen.ContentRect().isEmpty(); });
    DesktopCamera camera(footage, {}, [&](const QVideoFrame& frame) { footageFrames += frame.isValid(); });

    // Still running during the last round, and stopped before the camera and the players are
    // destroyed.
    const Load load;
    // Seeded with the count, so the same count repeats the same choices; only their timing
    // differs.
    std::mt19937 random(changes);
    const auto below = [&](int limit) { return int(random() % limit); };
    QElapsedTimer clock;
    clock.start();
    for (int change = 0; change < changes; ++change) {
        IPlayback& playback = below(2) ? video : voice;
        // Of six equal chances two change the clip, two seek, one plays or pauses and one switches
        // the camera.
        switch (below(6)) {
        case 0:
        case 1:
            // A voice-over is a sound; a video may be anything.
            playback.SetClip(&playback == &voice ? clips[2] : clips[below(clips.size())]);
            if (below(2))
                playback.Play();
            break;
        case 2:
        case 3:
            // From 0 to 1.199 s, so some seeks go past the end of a one-second clip.
            playback.SetTime(below(1200) / 1000.0);
            break;
        case 4:
            below(2) ? playback.Play() : playback.Pause();
            break;
        default:
            below(3) ? camera.Start() : camera.Stop();
            break;
        }
        // From 0 to 14 ms. The loop tests the time last, so events are handled at least once even
        // for 0.
        const QDeadlineTimer pause(below(15));
        do
            QCoreApplication::processEvents();
        while (!pause.hasExpired());
    }
    std::printf("%d changes in %.1f s, %d clips shown, %d frames of footage\n", changes, clock.elapsed() / 1000.0,
                pictures, footageFrames);

    // Everything still answers.
    int ends = 0;
    // Connected only now, so that ends from the random part are not counted.
    QObject::connect(&voice, &IPlayback::ended, &voice, [&] { ++ends; });
    voice.SetClip(clips[2]);
    // Leaves about 0.2 s of sound to play before the end.
    voice.SetTime(0.8);
    voice.Play();
    video.SetClip(clips[0]);
    camera.Start();
    // Read here so that pictures and frames of the random part cannot satisfy the wait.
    const int picturesBefore = pictures, framesBefore = footageFrames;
    EXPECT_TRUE(QTest::qWaitFor([&] { return ends == 1 && pictures > picturesBefore && footageFrames > framesBefore; },
                                60'000));
    EXPECT_THAT(errors, testing::IsEmpty());
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}
