/*
 * Feeds content items to a scene with an audio bar, an audio controller and a media panel, and
 * checks what is played and what the controls show. The controller and the panel share the bar's
 * player, so a sound can come in through either of them. A test hands over a holder, steps frames
 * so that the load can end, then reads the scripted playback and the widgets by their object
 * names. Flipping a toggle goes the other way, from the widget to the playback.
 */
#include "Content/MediaPanel/MediaPanelController.h"
#include "Content/Player/TimeBasedPlayerUi.h"
#include "ContentFixture.h"

using namespace Content;
using Testing::ScriptedPlayback;

namespace {

class Players : public ContentFixture {
protected:
    Players()
    {
        Create(R"(UiObject {
            AudioBar { id: bar }
            AudioPlayerController { audioPlayer: bar.player }
            MediaPanel { audioPlayer: bar.player }
        })");
    }

    template <class Source>
    ScriptedPlayback& Medium() const
    {
        return dynamic_cast<ScriptedPlayback&>(Named<Source>().Playback());
    }

    ScriptedPlayback& Video() const { return Medium<Device::VideoPlayer>(); }
    ScriptedPlayback& Audio() const { return Medium<Device::AudioSource>(); }
    MediaPanelController& Panel() const { return Named<MediaPanelController>(); }
    bool IsOn(const QString& toggle) const { return Named<Engine::Toggle>(toggle).IsOn(); }
    QString Remaining() const { return Named<Engine::TextWidget>("videoRemaining").Text(); }
    qreal Position() const { return Named<Engine::Slider>("videoPosition").Value(); }

    const std::shared_ptr<IContentData> video = Item("{'kind': 'video', 'videoAsset': 'v.webm'}");
    const std::shared_ptr<IContentData> sound = Item("{'kind': 'audio', 'audio': 'a.ogg'}");
    const std::shared_ptr<IContentData> told = Item("{'kind': 'image', 'imageAsset': 'p.svg', 'voiceOver': 'b.ogg'}");
};

} // namespace

TEST_F(Players, ThePanelShowsOnlyForAPictureOrAVideo)
{
    Panel().SetData(told->ClipsHolder());
    Step(3);
    EXPECT_EQ(Shown("picture").size(), 1);
    EXPECT_EQ(Audio().clip.fileName(), "b.ogg");

    Panel().SetData(sound->ClipsHolder());
    Step(3);
    EXPECT_FALSE(Panel().HasMediaVisual());
    EXPECT_TRUE(Audio().isPlaying && IsOn("audioPlay"));

    Panel().SetData(nullptr);
    EXPECT_FALSE(Audio().isPlaying);
    EXPECT_TRUE(Shown("audioPlay").isEmpty());
}

TEST_F(Players, AVideoWaitsThenShowsItsTimeAndSteps)
{
    Panel().SetData(video->ClipsHolder());
    Step(3);
    EXPECT_FALSE(Video().isPlaying);
    Flip("videoPlay");
    EXPECT_TRUE(Video().isPlaying);

    // The label shows length minus time, with the fraction cut off and the hours left out: 65.4 s
    // gives 01:05, 3725 s (1 h 2 min 5 s) gives 02:05 and 0.6 s gives 00:00. The time is set to
    // half the length, hence the slider's 0.5.
    for (const auto& [left, text] : {std::pair{65.4, "01:05"}, {3725, "02:05"}, {0.6, "00:00"}}) {
        Video().length = 2 * left;
        Video().time = left;
        Step();
        EXPECT_EQ(Remaining(), text);
        EXPECT_EQ(Position(), 0.5);
    }
    // Playback can report a position past the end before it reports the end.
    Video().length = 10;
    Video().time = 11.5;
    Step();
    EXPECT_EQ(Remaining(), "00:00");

    // The steps are for the scene's controls.
    auto& player = Named<VideoPlayerUi>();
    Video().time = 40;
    ASSERT_TRUE(QMetaObject::invokeMethod(&player, "Pause"));
    EXPECT_FALSE(Video().isPlaying || IsOn("videoPlay"));
    EXPECT_EQ(Video().time, 40);
    Video().length = 100;
    // With a length of 100 the fraction 0.03 means 3 s. The steps are 5 s and stop at both ends: 3
    // - 5 gives 0, then 0 + 5 leaves 95 s (01:35), and 98 + 5 gives 100.
    player.ChangeTime(0.03);
    player.Rewind();
    EXPECT_EQ(Video().time, 0);
    player.Forward();
    EXPECT_EQ(Remaining(), "01:35");
    player.ChangeTime(0.98);
    player.Forward();
    EXPECT_EQ(Video().time, 100);
}

TEST_F(Players, TheEndResetsTheToggleHoweverItComes)
{
    // The first ending only moves the time and sends no signal; the second stops at 97 and is
    // announced by its signal.
    const std::function<void()> endings[] = {
        [&] { Video().time = 99.95; },
        [&] {
            Video().time = 97;
            Video().isPlaying = false;
            emit Video().ended();
        },
    };
    Panel().SetData(video->ClipsHolder());
    // Each round needs the toggle off at its start, because Flip turns it over: an ending that
    // left it on would make the next Flip switch the video off.
    for (const auto& end : endings) {
        Flip("videoPlay");
        Step();
        end();
        Step();
        EXPECT_FALSE(IsOn("videoPlay") || Video().isPlaying);
        EXPECT_EQ(Video().time, 0);
    }

    // Time divided by a length of 0 would be 0/0, a NaN that equals nothing, so the slider needs a
    // plain 0 here.
    Video().length = 0;
    Flip("videoPlay");
    Step(2);
    EXPECT_EQ(Position(), 0);
    EXPECT_EQ(Remaining(), "00:00");
}

TEST_F(Players, MutingWorksAfterASecondLoadAndCarriesOverWithinAKind)
{
    auto& feeder = Named<AudioPlayerController>();
    for (const auto& item : {sound, told}) {
        feeder.SetData(item->ClipsHolder());
        Step(3);
    }
    Flip("audioMute");
    EXPECT_TRUE(Audio().isMuted);

    feeder.ClearData();
    // No frame runs before the checks: the mute is carried over at once, while the sound does not
    // play yet.
    feeder.SetData(sound->ClipsHolder());
    EXPECT_TRUE(Audio().isMuted && IsOn("audioMute"));
    EXPECT_FALSE(Audio().isPlaying);

    Panel().SetData(video->ClipsHolder());
    EXPECT_FALSE(Video().isMuted);

    // The choice lasts as long as the process.
    Flip("audioMute");
}

TEST_F(Players, ASoundThatArrivesTooLateIsDropped)
{
    Panel().SetData(sound->ClipsHolder());
    // The panel is cleared before a frame has run, so a load that ends during the steps must not
    // set the clip.
    Panel().ClearData();
    Step(3);
    EXPECT_TRUE(Audio().clip.isEmpty());
    EXPECT_TRUE(Shown("audioPlay").isEmpty());

    // The second sound is loaded already, so it overtakes the first.
    Named<AudioPlayerController>().SetData(told->ClipsHolder());
    Named<AudioPlayerController>().SetData(sound->ClipsHolder());
    Step(3);
    EXPECT_EQ(Audio().clip.fileName(), "a.ogg");
}

TEST_F(Players, AMissingSoundIsLoggedByItsReferenceAndAsTheLoadsErrorAndGivesNoControls)
{
    const auto item = Item("{'voiceOver': 'gone.ogg'}");
    Panel().SetData(item->ClipsHolder());
    Step(3);
    EXPECT_THAT(log.Errors(), testing::ElementsAre("The pack has no file 'gone.ogg'.",
                                                   "Unhandled error: The pack has no file 'gone.ogg'."));
    EXPECT_TRUE(Shown("audioPlay").isEmpty());
}
