/*
 * Drives the sound, picture and video item views directly, with no page around them, and checks
 * what reaches their players. The constructor builds one scene in which each view has its own
 * labels and player. A test then passes an item to SetData, changes the focus or clears the view,
 * and reads the scripted playback through Medium. A sound arrives only in later steps, so its
 * checks come after Step.
 */
#include "Content/Collection/ContentUi.h"
#include "ContentFixture.h"

using namespace Content;
using Testing::ScriptedPlayback;

namespace {

/// One item view of each kind, each with a player of its own.
class ItemViews : public ContentFixture {
protected:
    ItemViews()
    {
        // QML ids must start with a small letter and be unique within the component, so they begin
        // with the class name in small letters: AudioContentUi gives the id audiocontentuiTitle
        // beside the object name AudioContentUiTitle, which Title looks up.
        const auto item = [](const QString& view, const QString& player) {
            return QString(R"(UiObject {
                objectName: "%1"
                CanvasGroup { id: %2Group }
                Label { id: %2Title; objectName: "%1Title" }
                Label { id: %2Words }
                %1 { canvasGroup: %2Group; titleText: %2Title; descriptionText: %2Words; player: %3 }
            })")
                .arg(view, view.toLower(), player);
        };
        // The screen and the picture start inactive, so finding one of them shown means that a
        // view switched it on.
        Create(R"(UiObject {
            AudioBar { id: bar }
            UiObject {
                objectName: "screen"
                active: false
                VideoPlayer { id: source }
                VideoPlayerUi { id: video; player: source; playButton: controls.playButton; muteButton: controls.muteButton }
                PlayerControls { id: controls; kind: "video"; player: video }
            }
            ImageWidget { objectName: "picture"; id: picture; active: false; ImagePlayerUi { id: image; image: picture } }
            )" +
               item("AudioContentUi", "bar.player") + item("ImageContentUi", "image") +
               item("VideoContentUi", "video") + "}");
    }

    /// The view of the item whose name is that of its class.
    template <class View>
    View& ViewOf(const QString& name) const
    {
        return *Named<Engine::UiObject>(name).GetComponent<View>();
    }

    QString Title(const QString& name) const { return Named<Engine::TextWidget>(name + "Title").Text(); }

    template <class Source>
    ScriptedPlayback& Medium() const
    {
        // Each source resolves a playback of its own, so the sound and the video can be checked
        // apart. The cast throws if the source plays through anything but a scripted one.
        return dynamic_cast<ScriptedPlayback&>(Named<Source>().Playback());
    }

    // The sound and its voice-over are different files, which lets a test tell which of them the
    // view plays.
    const std::shared_ptr<IContentData> sound =
        Item("{'kind': 'audio', 'title': 'sound', 'audio': 'a.ogg', 'voiceOver': 'b.ogg'}");
    const std::shared_ptr<IContentData> picture =
        Item("{'kind': 'image', 'title': 'picture', 'description': 'words', 'imageAsset': 'p.svg'}");
    const std::shared_ptr<IContentData> video = Item("{'kind': 'video', 'title': 'video', 'videoAsset': 'v.webm'}");
};

} // namespace

TEST_F(ItemViews, APictureShowsOnTheViewsOwnPlayerUntilCleared)
{
    auto& view = ViewOf<ImageContentUi>("ImageContentUi");
    view.Show();
    view.SetData(*picture);
    view.UnFocus();
    EXPECT_EQ(Title("ImageContentUi"), "picture");
    // Losing the focus only dims the view and leaves its picture in place. The comparison is made
    // in float because 0.1 has no exact binary value.
    EXPECT_FLOAT_EQ(Named<Engine::UiObject>("ImageContentUi").opacity(), 0.1);
    EXPECT_EQ(Named<Engine::ImageWidget>("picture").Source().fileName(), "p.svg");
    EXPECT_EQ(Shown("picture").size(), 1);

    view.Focus();
    EXPECT_EQ(Named<Engine::UiObject>("ImageContentUi").opacity(), 1);
    view.Clear();
    EXPECT_FALSE(view.IsVisible());
    EXPECT_TRUE(Shown("picture").isEmpty());
    EXPECT_TRUE(Named<Engine::ImageWidget>("picture").Source().isEmpty());
}

TEST_F(ItemViews, ASoundOrAVideoPausesWhenItsItemLosesTheFocus)
{
    auto& audio = ViewOf<AudioContentUi>("AudioContentUi");
    audio.SetData(*sound);
    Step(3);
    // The voice-over is the media panel's: the view plays only the item's own sound.
    EXPECT_EQ(Medium<Device::AudioSource>().clip.fileName(), "a.ogg");
    EXPECT_TRUE(Medium<Device::AudioSource>().isPlaying);
    audio.UnFocus();
    EXPECT_FALSE(Medium<Device::AudioSource>().isPlaying);
    audio.Clear();
    EXPECT_TRUE(Shown("audioPlay").isEmpty());

    auto& screen = ViewOf<VideoContentUi>("VideoContentUi");
    screen.SetData(*video);
    EXPECT_EQ(Title("VideoContentUi"), "video");
    EXPECT_EQ(Shown("screen").size(), 1);
    EXPECT_FALSE(Medium<Device::VideoPlayer>().isPlaying);
    // A sound plays by itself once it has loaded, but a video waits for its play toggle.
    Flip("videoPlay");
    EXPECT_TRUE(Medium<Device::VideoPlayer>().isPlaying);
    Medium<Device::VideoPlayer>().time = 30;
    screen.UnFocus();
    EXPECT_FALSE(Medium<Device::VideoPlayer>().isPlaying);
    // The time stays at 30, so losing the focus pauses the video and does not rewind it.
    EXPECT_EQ(Medium<Device::VideoPlayer>().time, 30);
    screen.Clear();
    EXPECT_TRUE(Shown("screen").isEmpty());
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(ItemViews, ASoundThatArrivesAfterItsItemLostTheFocusStaysSilent)
{
    auto& audio = ViewOf<AudioContentUi>("AudioContentUi");
    audio.SetData(*sound);
    // The focus goes before the sound has loaded. The clip is still set when it arrives, but it
    // must not start to play.
    audio.UnFocus();
    Step(3);
    EXPECT_EQ(Medium<Device::AudioSource>().clip.fileName(), "a.ogg");
    EXPECT_FALSE(Medium<Device::AudioSource>().isPlaying);
}

TEST_F(ItemViews, AViewOfOneKindRefusesItemsOfAnotherAfterTheirTexts)
{
    // SetData fills in the texts before it finds that the item is of the wrong kind and throws, so
    // the title has already changed.
    EXPECT_THROW(ViewOf<ImageContentUi>("ImageContentUi").SetData(*video), Engine::Error);
    EXPECT_EQ(Title("ImageContentUi"), "video");
    EXPECT_THROW(ViewOf<VideoContentUi>("VideoContentUi").SetData(*sound), Engine::Error);
    EXPECT_THROW(ViewOf<AudioContentUi>("AudioContentUi").SetData(*picture), Engine::Error);
    // The steps give a load that was started by mistake the time to show itself.
    Step(3);
    EXPECT_TRUE(Shown("picture").isEmpty());
    EXPECT_TRUE(Shown("screen").isEmpty());
    EXPECT_TRUE(Medium<Device::AudioSource>().clip.isEmpty());
}
