/*
 * Plays scenes frame by frame to check the dashboard page, the panel that describes a warning
 * lamp, and the layout helpers for panels and pictures. Contents, maps and pictures are written as
 * files into a pack and then loaded by name, so a file has to exist before a scene asks for it. A
 * small fixture writes contents and reads back the texts of the panel; a larger one builds on it
 * and adds the whole page with two maps. Speech is checked through a scripted playback, by the
 * name of its clip.
 */
#include "Content/Bookmark/BookmarkController.h"
#include "Content/Collection/MultiContentCollectionView.h"
#include "Content/Model/ContentHolder.h"
#include "Content/Model/ContentModel.h"
#include "Content/Player/TimeBasedPlayerUi.h"
#include "Engine/Ui/Controls.h"
#include "ModelScene/Dashboard/ClusterDescription.h"
#include "ModelScene/Dashboard/DashboardDisplayPage.h"
#include "ModelScene/Hotspots/UiHotspotManager.h"
#include "PageScene.h"
#include "Shell/Camera/CameraHub.h"
#include "Support/SceneTest.h"
#include "Support/ScriptedPlayback.h"

using namespace ModelScene;
using Engine::UiObject;
using Shell::PageName;

namespace {

struct Dashboard : Testing::SceneTest {
    // Writes a holder file with a single content and loads it back by the same name. `fields` goes
    // into the JSON object as it is, so it has to be a list of quoted pairs, separated by commas,
    // without the outer braces.
    std::shared_ptr<Content::IContentData> Item(const QString& name, const QByteArray& fields)
    {
        WritePackFile("Holders/" + name + ".json", R"({"contents": [{"content": {)" + fields + "}}]}");
        return assets.Get<Content::ContentHolderAsset>(name)->GetFirstContent();
    }

    // Sorted, so that the result does not depend on the order of the labels in the panel. A hidden
    // label adds nothing, not even a space.
    QString ShownTexts() const
    {
        QStringList texts;
        for (const auto* label : Named<UiObject>("description").findChildren<Engine::TextWidget*>()) {
            if (label->isVisible())
                texts << label->Text();
        }
        texts.sort();
        return texts.join(' ');
    }
};

/// The shipped dashboard page, one template for both orientations, over a cluster map whose hotspot opens a map of
/// lamps.
struct DashboardScreen : Dashboard {
    void SetUp() override
    {
        using namespace Content;
        using enum Engine::ServiceLifetime;
        // The services are registered before the page scene awakens below, because that scene is
        // handed this scope.
        scope->Register<Device::IPlayback, Testing::ScriptedPlayback>(Transient);
        scope->Register<IBookmarkController, BookmarkController>(Singleton);
        scope->Register<NormalContentController>(Transient);
        scope->Register<IContentFocusController, ContentFocusController>(Transient);
        scope->Register<ContentScrollController>(Transient);
        scope->Register<IContentProgressController, ContentProgressController>(Transient);
        scope->Register<Shell::SceneHandler>(Singleton);
        scope->Register<UiHotspotManager>(Scoped);
        scope->RegisterInstance<Shell::ICameraHub>(
            Create("WorldObject { CameraHub {} }").GetComponent<Shell::CameraHub>());

        WritePackFile("oil.ogg", "");
        // Called for the file it writes: the map of lamps refers to the content by the holder's
        // name, and the returned pointer is not needed.
        Item("lamp-oil", R"("kind": "cluster", "title": "oil", "status": "red", "voiceOver": "oil.ogg")");
        WriteMap("cluster", R"(Button { objectName: "toLamps"
            ClickButtonUi { id: ui } HotspotButtonView { id: view; button: ui } PageHotspot { content: "lamps"; view: view } })");
        WriteMap("lamps", R"(DescriptionPanel { id: details }
            Button { objectName: "oil"; ButtonUi { id: ui }
                     ClusterWarningButton { description: details.ui; contentHolder: "lamp-oil"; button: ui } })");

        pages = &AwakenPageScene(*Template(PageScene("AppCanvas", "MainMenu", R"(
            Config { pageName: Shell.PageName.MainMenu; portraitPageObject: menu },
            Config { pageName: Shell.PageName.DashboardDisplay; portraitPageTemplate: dashboard;
                     landscapePageTemplate: dashboard; shouldInstantiatePortrait: true;
                     shouldInstantiateLandscape: true })",
                                                     R"(
            UiObject { id: menu; active: false; PageController {} }
            Component { id: dashboard; DashboardPage {} })")),
                                 stage.Root(), *scope);
        Step(6);
    }

    // Writes a map as two files: the holder, and the QML that the holder points to. The root takes
    // the map's name as its object name, which is what Shown() searches for. Both arguments are
    // filled in by one call of arg(), so a percent sign within `objects` is not taken for a place
    // marker.
    void WriteMap(const QString& name, const QString& objects)
    {
        WritePackFile("Holders/" + name + ".json", QString(R"({"title": "%1", "contentType": "UiHotspot",
            "contents": [{"content": {"kind": "hotspot", "title": "%1", "hotspot": "Maps/%1.qml"}}]})")
                                                       .arg(name)
                                                       .toUtf8());
        WritePackFile("Maps/" + name + ".qml",
                      QString("import QtQuick; import Engine; import Shell; import ModelScene; import Scenes\n"
                              "DashboardMap { objectName: \"%1\"; %2 }")
                          .arg(name, objects)
                          .toUtf8());
    }

    void Press(const QString& button)
    {
        // Emits the signal itself, so no pointer event is involved and a button that is covered
        // would react too. The frames give the map or page that it opens time to arrive.
        emit Named<Engine::Button>(button).clicked();
        Step(6);
    }

    /// The names of the maps shown on the page.
    QString Shown() const
    {
        QString names;
        // The pattern is anchored, so just the roots of the two maps match, not "toLamps" and the
        // like. If both maps were active, their names would run together and equal neither.
        for (const auto* map : window.contentItem()->findChildren<UiObject*>(QRegularExpression("^(cluster|lamps)$"))) {
            if (map->IsActiveInHierarchy())
                names += map->objectName();
        }
        return names;
    }

    const Testing::ScriptedPlayback& Voice() const
    {
        // The cast is to a reference, so it throws if the audio source got any playback but the
        // scripted one registered in SetUp().
        return dynamic_cast<const Testing::ScriptedPlayback&>(Named<Device::AudioSource>().Playback());
    }

    Shell::PageHandler* pages = nullptr;
};

} // namespace

TEST_F(DashboardScreen, TurningTheDeviceKeepsTheMapItsHistoryAndTheLampThatIsDescribed)
{
    pages->Open(PageName::DashboardDisplay,
                std::make_shared<Content::ContentModel>(assets.Get<Content::ContentHolderAsset>("cluster"), 0));
    Step(6);
    Press("toLamps");
    Press("oil");
    ASSERT_EQ(Shown(), "lamps");
    ASSERT_EQ(Voice().clip.fileName(), "oil.ogg");

    // The first turn closes and reopens the page that serves both orientations; a later one leaves it open.
    for (const auto orientation : {Device::ScreenOrientation::LandscapeLeft, Device::ScreenOrientation::Portrait}) {
        // Each turn must keep four things: the open map, the visible description, the loaded clip
        // and the page's title.
        screen->orientation = orientation;
        Step(6);
        EXPECT_EQ(Shown(), "lamps");
        EXPECT_TRUE(Named<UiObject>("description").IsActiveInHierarchy());
        EXPECT_EQ(Voice().clip.fileName(), "oil.ogg");
        EXPECT_EQ(Named<DashboardDisplayPageUi>().property("title").value<Engine::TextWidget*>()->Text(), "lamps");
    }

    // One step back leads to the first map and not off the page, which shows that the history has
    // survived both turns.
    Press("back");
    EXPECT_EQ(Shown(), "cluster");
    EXPECT_EQ(pages->CurrentPageName(), PageName::DashboardDisplay);
}

TEST_F(Dashboard, ADescriptionShowsOnlyThePartsThatALampHasAndOnlyALampSpeaks)
{
    // Has to come before the scene is created, so that its audio source gets the scripted playback
    // that the cast below expects.
    scope->Register<Device::IPlayback, Testing::ScriptedPlayback>(Engine::ServiceLifetime::Transient);
    WritePackFile("oil.ogg", "");
    Create(R"(UiObject {
        width: 300; height: 400
        DescriptionPanel { active: true }
        AudioBar { id: bar }
        AudioPlayerController { audioPlayer: bar.player }
    })");
    auto& view = Named<ClusterDescriptionUi>();
    const auto& voice = dynamic_cast<const Testing::ScriptedPlayback&>(Named<Device::AudioSource>().Playback());
    view.SetData(Item("oil", R"("kind": "cluster", "title": "a", "status": "b", "cause": "c", "description": "d",
                                "voiceOver": "oil.ogg")"));
    Step(3);
    // The two words after the letters are the captions of cause and status; they sort behind the
    // Latin letters.
    EXPECT_EQ(ShownTexts(), "a b c d علت وضعیت");
    EXPECT_EQ(voice.clip.fileName(), "oil.ogg");

    // A colour, say, after a lamp: nothing of the lamp stays.
    view.SetData(Item("plain", R"("title": "g", "description": "h")"));
    // Null leaves the texts of the content before it in place, hence "g h" below.
    view.SetData(nullptr);
    EXPECT_EQ(ShownTexts(), "g h");
    EXPECT_TRUE(voice.clip.isEmpty());

    // A cause of nothing but a space counts as missing, so its caption is hidden as well and just
    // the one for the status remains.
    view.SetData(Item("fuel", R"("kind": "cluster", "title": "e", "status": "f", "cause": " ")"));
    EXPECT_EQ(ShownTexts(), "e f وضعیت");
}

TEST_F(Dashboard, ThePanelEasesToItsContentWithinTheRoomLeft)
{
    Create(R"(UiObject { objectName: "room"; width: 300; height: 400
        UiObject { objectName: "panel"; width: 300; height: 70
            UiObject { id: head; implicitHeight: 40 }
            UiObject { id: body; objectName: "body"; width: 280; height: 0; UiObject { id: text; objectName: "text"; height: 0 } }
            ClusterDescriptionLayout { titleRect: head; bodyRect: body; contentRect: text
                                       padding { top: 8; bottom: 12; left: 5; right: 15 } } } })");
    const auto& panel = Named<UiObject>("panel");
    const auto& body = Named<UiObject>("body");
    // Adjust() has to follow the change of height: it takes the first step towards the new size at
    // once, and the later steps come with the frames.
    const auto resize = [&](qreal text) {
        Named<UiObject>("text").setHeight(text);
        Named<ClusterDescriptionLayout>().Adjust();
    };
    // The panel needs 70 besides its body. Less the bottom padding of 12 this puts the body 58
    // below the top, and -15 is the right padding.
    EXPECT_EQ(body.AnchoredPosition(), QPointF(-15, -58));

    resize(100);
    // Each step covers three tenths of the way that is left. The body goes from 0 to 100, so the
    // first step brings it to 30 and the panel to 30 + 70 = 100.
    EXPECT_DOUBLE_EQ(panel.height(), 100);
    Step(15);
    // After 15 more steps about 0.3 is still left, since 70 * 0.7^15 is 0.33; the next frame ends
    // exactly on the goal instead of creeping on.
    EXPECT_LT(panel.height(), 170);
    Step();
    EXPECT_EQ(panel.height(), 170);

    // Only the later of two resizes goes on, from where the earlier one stopped.
    resize(200);
    // From 100 towards 200 the first step reaches 130; from there towards 230 it reaches 160, and
    // the frame below adds 0.3 * 70 = 21, which gives 181. Were the earlier movement still
    // running, the result would differ.
    resize(230);
    Step();
    EXPECT_NEAR(body.height(), 181, 0.001);

    resize(1000);
    // The body gets what the room leaves after the fixed 70: 400 - 70 = 330 and 200 - 70 = 130.
    // For 60 the difference is negative and the height stops at 0. Adjust() is not called here, so
    // the panel has to notice the new room by itself.
    for (const auto& [room, height] : {std::pair(400, 330), {200, 130}, {60, 0}}) {
        Named<UiObject>("room").setHeight(room);
        Step(40);
        EXPECT_EQ(body.size(), QSizeF(280, height));
        EXPECT_EQ(panel.height(), height + 70);
    }
}

TEST_F(Dashboard, FittersKeepAShapeAndALimit)
{
    WritePackFile("wide.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20"/>)");
    Create(R"(UiObject { objectName: "room"; width: 300; height: 400
        ImageWidget { objectName: "picture"; source: "wide.svg"; FitImageToParent {} }
        ImageWidget { FitImageToParent {} }
        UiObject { objectName: "note"; implicitWidth: 2000
                   MinMaxContentSizeFitter { horizontalFit: true; verticalFit: true; minHeight: 20 } } })");
    const auto& picture = Named<UiObject>("picture");
    // The picture is twice as wide as high. At the full width of 300 it is 150 high, centred with
    // (400 - 150) / 2 = 125 above it.
    EXPECT_EQ(QRectF(picture.position(), picture.size()), QRectF(0, 125, 300, 150));
    Named<UiObject>("room").setHeight(100);
    // Now the height is the limit: 100 high makes 200 wide, with 50 free on either side. No frame
    // passes before the check, so the fit follows the parent at once.
    EXPECT_EQ(QRectF(picture.position(), picture.size()), QRectF(50, 0, 200, 100));
    EXPECT_EQ(log.Take("Sprite"), 1);

    auto& note = Named<UiObject>("note");
    // Heights below 20 are raised and those above 160 cut, while 100 passes unchanged. The width
    // has no such limit here: it stays at 2000, far beyond the room.
    for (const auto& [preferred, height] : {std::pair(5, 20), {100, 100}, {500, 160}}) {
        note.setImplicitHeight(preferred);
        EXPECT_EQ(note.size(), QSizeF(2000, height));
    }
}
