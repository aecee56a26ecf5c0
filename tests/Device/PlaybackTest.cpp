/*
 * Runs DesktopPlayback on one-second clips that gst-launch-1.0 makes on demand, and checks the
 * pictures, times, ends and errors it reports. The fixture owns the clips' folder and the screen,
 * while a small struct counts the signals. Tests call the player, then let the event loop run
 * until a condition holds or a minute has passed. One test also watches GStreamer itself, through
 * a tracer hook, to see that players are released.
 */
#include "Device/Desktop/DesktopCamera.h"
#include "Device/Desktop/DesktopPlayback.h"
#include "Support/Printing.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gmock/gmock.h>
#include <gst/gst.h>

using namespace Device;

namespace {

// A limit, not a delay: a wait returns as soon as its condition holds.
constexpr int PatienceMs = 60'000;

/// Counts what a playback reports.
struct Reports {
    // The handlers keep this object's address, so it must stay where it was made while the
    // playback reports.
    explicit Reports(IPlayback& playback)
    {
        QObject::connect(&playback, &IPlayback::ended, &playback, [this] { ++ends; });
        QObject::connect(&playback, &IPlayback::failed, &playback, [this](const QString& reason) { errors << reason; });
    }

    int ends = 0;
    QStringList errors;
};

class Playback : public testing::Test {
protected:
    // A square screen, so that a picture of another shape has to leave borders.
    Playback() { screen.setSize({180, 180}); }

    /// One second of a red picture with a tone, or of the tone alone.
    QUrl Clip(bool hasPicture)
    {
        const QString path = folder.filePath(hasPicture ? "red.webm" : "tone.ogg");
        // 43 buffers of 1024 samples at 44100 per second make 0.998 s, which matches the 20
        // pictures at 20 per second.
        const QString sound = "audiotestsrc num-buffers=43 ! audio/x-raw,rate=44100 ! vorbisenc ! ";
        const QString pipeline =
            hasPicture ? "videotestsrc pattern=red num-buffers=20 ! video/x-raw,width=90,height=60,framerate=20/1 ! "
                         "vp8enc ! mux.video_0 " +
                             sound + "mux.audio_0 webmmux name=mux ! filesink"
                       : sound + "oggmux ! filesink";
        // The folder lasts for one test, so a clip is made once per test and reused when asked for
        // again.
        if (!QFile::exists(path))
            EXPECT_EQ(QProcess::execute("gst-launch-1.0", ("-q " + pipeline).split(' ') << "location=" + path), 0);
        return QUrl::fromLocalFile(path);
    }

    static void WaitFor(const char* what, const std::function<bool()>& condition)
    {
        // Throws instead of recording a failure, so that the test stops here and does not go on
        // with a player in an unexpected state.
        if (!QTest::qWaitFor(condition, PatienceMs))
            throw std::runtime_error(std::string("Timed out waiting for ") + what);
    }

    QTemporaryDir folder;
    VideoPicture screen;
};

TEST_F(Playback, ShowsTheFirstPictureThenPlaysToOneEnd)
{
    DesktopPlayback playback;
    const Reports reports(playback);
    playback.SetVideoOutput(&screen);
    playback.SetClip(Clip(true));
    // Waits for both, because neither implies that the other has come.
    WaitFor("the first picture", [&] { return !screen.Picture().isNull() && playback.Length() > 0; });
    EXPECT_EQ(screen.Picture().size(), QSize(90, 60));
    // The centre of the picture. The video coding is lossy, so the red is compared with a margin.
    EXPECT_GT(screen.Picture().pixelColor(45, 30).red(), 220);
    // 90x60 doubled is 180x120, which leaves (180 - 120) / 2 = 30 above and below.
    EXPECT_EQ(screen.ContentRect(), QRectF(0, 30, 180, 120)) << "fitted, neither cut nor stretched";
    EXPECT_NEAR(playback.Length(), 1.0, 0.1);
    EXPECT_FALSE(playback.IsPlaying());
    EXPECT_EQ(playback.Time(), 0);

    // A listener may replace the clip as the first one ends.
    QObject::connect(&playback, &IPlayback::ended, &playback, [&] {
        // The reports were connected first, so this end is already counted: at 1 the tone is
        // started from inside the signal, at 2 nothing more is.
        if (reports.ends > 1)
            return;
        playback.SetClip(Clip(false));
        playback.Play();
    });
    // Set on the first clip and checked after the change, since muting has to survive a new clip.
    playback.SetMuted(true);
    playback.Play();
    EXPECT_TRUE(playback.IsPlaying());
    WaitFor("the end", [&] { return reports.ends == 1; });
    // The listener has already put the tone in place, so the last picture of the first clip must
    // be gone.
    EXPECT_TRUE(screen.Picture().isNull() && screen.ContentRect().isEmpty()) << "a sound shows no picture";
    EXPECT_TRUE(playback.IsMuted());
    WaitFor("the second end", [&] { return reports.ends == 2; });
    EXPECT_FALSE(playback.IsPlaying());
    // Time for a surplus end to show up.
    QTest::qWait(300);
    EXPECT_EQ(reports.ends, 2);
    EXPECT_THAT(reports.errors, testing::IsEmpty());
    EXPECT_LE(playback.Time(), playback.Length());
}

TEST_F(Playback, SeeksAtOnceAndPausesWhereItIs)
{
    DesktopPlayback playback;
    const Reports reports(playback);
    playback.SetClip(Clip(false));
    // Before the clip has been opened, and again while it is still seeking.
    playback.SetTime(0.5);
    // Compared exactly: the time asked for is reported at once, before any event has been handled.
    EXPECT_EQ(playback.Time(), 0.5);
    WaitFor("the length", [&] { return playback.Length() > 0; });
    playback.SetTime(0.25);
    EXPECT_EQ(playback.Time(), 0.25);
    // Long enough for both seeks to settle. Landing on the earlier 0.5 would fail the next check.
    QTest::qWait(200);
    EXPECT_NEAR(playback.Time(), 0.25, 0.03);

    playback.Play();
    WaitFor("playback", [&] { return playback.Time() > 0.4; });
    playback.Pause();
    // Lets the pause take effect before the time is read for comparison.
    QTest::qWait(100);
    const double pausedAt = playback.Time();
    QTest::qWait(300);
    EXPECT_NEAR(playback.Time(), pausedAt, 0.01);
    // The clip had not run out, so it was the pause that held the time still.
    EXPECT_LT(pausedAt, 1);

    playback.Stop();
    EXPECT_EQ(playback.Time(), 0);
    QTest::qWait(200);
    EXPECT_NEAR(playback.Time(), 0, 0.03);
    // Neither pausing nor stopping counts as an end.
    EXPECT_EQ(reports.ends, 0);
    EXPECT_THAT(reports.errors, testing::IsEmpty());
}

/// Counts GStreamer's player elements from their making to their end, through a hook that GStreamer calls for every
/// element it makes.
class PlayerElements {
public:
    PlayerElements()
    {
        // Runs once per process, since a type name can be registered only once; later objects just
        // take over the counter. gst_init must come before the other GStreamer calls and may be
        // repeated.
        [[maybe_unused]] static const bool isHooked = [] {
            gst_init(nullptr, nullptr);
            // GstTracer is abstract, so a subclass that adds nothing is registered to get an
            // instance.
            const GType type =
                g_type_register_static_simple(GST_TYPE_TRACER, "CarManualElementCount", sizeof(GstTracerClass), nullptr,
                                              sizeof(GstTracer), nullptr, GTypeFlags(0));
            // GStreamer keeps the hook, and with it the tracer, until the process ends.
            auto* tracer = GST_TRACER(g_object_new(type, nullptr));
            gst_tracing_register_hook(tracer, "element-new", G_CALLBACK(&PlayerElements::OnNew));
            gst_object_unref(tracer);
            return true;
        }();
        // One object counts at a time, the one made last.
        Counter() = this;
    }

    // Elements that end later find null and leave this object alone.
    ~PlayerElements() { Counter() = nullptr; }

    int Alive() const { return _alive; }
    int Made() const { return _made; }

private:
    /// Elements are made and end on GStreamer's threads too.
    static std::atomic<PlayerElements*>& Counter()
    {
        static std::atomic<PlayerElements*> counter = nullptr;
        return counter;
    }

    static void OnNew(GstTracer*, GstClockTime, GstElement* element)
    {
        // Read once, so the test for null and the counting use the same pointer.
        PlayerElements* counter = Counter();
        if (!counter || std::strcmp(G_OBJECT_TYPE_NAME(element), "GstPlayBin") != 0)
            return;
        ++counter->_made;
        ++counter->_alive;
        // Calls back when the element is disposed of, without keeping it alive.
        g_object_weak_ref(G_OBJECT(element), &PlayerElements::OnEnd, nullptr);
    }

    static void OnEnd(gpointer, GObject*)
    {
        if (PlayerElements* counter = Counter())
            --counter->_alive;
    }

    std::atomic<int> _made = 0, _alive = 0;
};

TEST_F(Playback, AClipThatIsClosedLeavesNothingOfItsPlayerBehind)
{
    // Lives outside the block, so it still counts when the playback is destroyed. The clips are
    // made by another process, whose elements do not reach this hook.
    const PlayerElements players;
    {
        DesktopPlayback playback;
        playback.SetVideoOutput(&screen);
        for (const bool hasPicture : {true, false, true}) {
            playback.SetClip(Clip(hasPicture));
            WaitFor("the length", [&] { return playback.Length() > 0; });
            playback.Play();
            WaitFor("playback", [&] { return playback.Time() > 0.2; });
        }
        // One replaced while it is still being opened.
        playback.SetClip(Clip(false));
    }
    // Three clips from the loop and the one replaced unopened: one player for each.
    EXPECT_EQ(players.Made(), 4);
    // Waits, because a player may end on another thread after the playback is gone.
    WaitFor("the players to end", [&] { return players.Alive() == 0; });
}

TEST_F(Playback, ReportsAClipThatCannotBePlayedOnce)
{
    QFile junk(folder.filePath("junk.webm"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(5000, '\x81'));
    junk.close();
    // One file that exists but holds no clip, and one that does not exist.
    for (const QString& path : {junk.fileName(), folder.filePath("missing.ogg")}) {
        DesktopPlayback playback;
        const Reports reports(playback);
        playback.SetVideoOutput(&screen);
        playback.SetClip(QUrl::fromLocalFile(path));
        // Asked before the failure is known; the request must not leave IsPlaying() true.
        playback.Play();
        WaitFor("the error", [&] { return !reports.errors.isEmpty(); });
        // Using the failed clip again must not report its error a second time.
        playback.SetTime(0.5);
        playback.Play();
        QTest::qWait(200);
        EXPECT_THAT(reports.errors, testing::SizeIs(1)) << path;
        EXPECT_FALSE(playback.IsPlaying());
        EXPECT_EQ(playback.Length(), 0);
        EXPECT_EQ(reports.ends, 0);
    }
}

} // namespace
