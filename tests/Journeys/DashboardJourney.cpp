/*
 * Walks the warning-lamp page as a user would and checks which texts show and which clip the voice
 * holds. The first test is one long path whose later steps rest on earlier ones: the bookmark it
 * sets is what the bookmark page opens further on, and the way back to the menu must unload the
 * page's scene. It then starts again from the menu and comes in by search. The second test takes a
 * shorter path at three window sizes, upright and turned, mostly to take pictures and to check
 * that the description fits.
 */
#include "Content/Player/TimeBasedPlayerUi.h"
#include "Device/Playback.h"
#include "Engine/Scene/Stage.h"
#include "Support/Journey.h"

using Shell::PageName;
using Shell::SceneName;

namespace {

// The escape is a zero-width non-joiner, which cannot be seen in the source. The title is found by
// its text, so the escape has to stay.
const QString ClusterTitle = "صفحه\u200cی کیلومتر";
const QString OilTitle = "فشار روغن موتور";
const QString BrakeTitle = "هشدار ترمز";

// Looks the player up anew at each call, from the controller to the audio source below its
// interface. The controller and its source must exist, so call this only while a page that has
// them is open.
Device::IPlayback& Voice()
{
    return Engine::FindComponent<Content::AudioPlayerController>()->Ui().findChild<Device::AudioSource*>()->Playback();
}

bool IsOn(const QQuickItem& toggle)
{
    return toggle.property("isOn").toBool();
}

void OpenLamps(Journey& app, const QString& entry)
{
    app.Tap(entry);
    app.Find("lamp-oil");
}

// Starts on the main menu and ends on the dashboard page. The hit is the title shown on the
// result's row, which may differ from the query.
void OpenFromSearch(Journey& app, const QString& query, const QString& hit)
{
    app.Tap("menuSearch");
    app.WaitForPage(PageName::Search);
    app.Type(query);
    app.Find("searchResults");
    app.Tap(hit);
    app.WaitForPage(PageName::DashboardDisplay);
}

void Picture(Journey& app, const QString& name)
{
    app.Wait(1.2);
    app.Screenshot("dashboard-" + name);
}

} // namespace

TEST_F(Journey, Dashboard)
{
    LaunchToMenu();
    Tap("simulationTab");
    WaitForPage(PageName::SimulationMain);
    Tap("map-inside");
    Find(ClusterTitle);
    Wait(2);
    Tap(ClusterTitle);
    WaitForPage(PageName::DashboardDisplay);

    Tap("speedometer");
    WaitForPage(PageName::SimulationContent);
    Back();
    WaitForPage(PageName::DashboardDisplay);

    // A lamp of the drawing tells about itself where it is.
    Tap("drawn-lamp-oil");
    Find(OilTitle);
    Picture(*this, "drawn-lamp");
    // A lamp tapped on the drawing is described on the drawing's own page: the way to the list is
    // still there, and the list's lamps are not.
    EXPECT_TRUE(IsShown("allLamps"));
    EXPECT_FALSE(IsShown("lamp-fuel"));
    WaitFor("the lamp's voice", [] { return Voice().Clip().fileName() == "lamp-oil.ogg"; });
    // A colour is no lamp: nothing of the lamp stays.
    Tap("colour-green");
    Find("سبز و آبی: آگاهی");
    EXPECT_FALSE(IsShown("قرمز، ثابت"));
    // An empty clip means that the voice was dropped, not merely paused.
    EXPECT_TRUE(Voice().Clip().isEmpty());
    Tap("closeDescription");

    Tap("colour-red");
    Tap("colour-amber");
    Find("زرد: احتیاط کنید");
    OpenLamps(*this, "allLamps");
    EXPECT_FALSE(IsShown(ClusterTitle));
    // The lamps take the cluster's place instead of joining it, so one item is left here, and
    // again after going back.
    EXPECT_EQ(FindAll("item").size(), 1);

    Tap("lamp-oil");
    Find(OilTitle);
    WaitFor("the first voice", [] { return Voice().Clip().fileName() == "lamp-oil.ogg" && Voice().IsPlaying(); });
    Tap("lamp-fuel");
    WaitFor("the second voice", [] { return Voice().Clip().fileName() == "lamp-fuel.ogg"; });
    EXPECT_FALSE(IsShown(OilTitle));
    Tap("audioMute");
    EXPECT_TRUE(Voice().IsMuted());
    Tap("audioMute");
    EXPECT_FALSE(Voice().IsMuted());
    // The bookmark is set while the fuel lamp is described, yet it is expected to be on later with
    // the oil lamp chosen, and off on the drawing. It belongs to the list of lamps, not to one
    // lamp.
    Tap("bookmark");

    Back();
    Find(ClusterTitle);
    EXPECT_TRUE(Voice().Clip().isEmpty());
    // Red and amber were tapped before the lamps were opened, but the drawing comes back with all
    // colours chosen.
    EXPECT_TRUE(IsOn(Find("allColours")));
    EXPECT_FALSE(IsShown("description") || IsOn(Find("bookmark")));
    EXPECT_EQ(FindAll("item").size(), 1);

    Back();
    WaitForPage(PageName::SimulationMain);
    Find(ClusterTitle);
    while (OpenPage() != PageName::MainMenu) {
        Back();
        Wait(0.5);
    }
    // Back on the menu, the content scene must be unloaded and no lamp item may linger in the
    // stage.
    EXPECT_FALSE(IsLoaded(SceneName::Content));
    EXPECT_FALSE(Engine::Stage::Current().Root().findChild<QQuickItem*>("lamp-oil"));

    Tap("menuBookmarks");
    WaitForPage(PageName::Bookmark);
    Tap("bookmarkRow");
    WaitForPage(PageName::DashboardDisplay);
    Tap("lamp-oil");
    EXPECT_TRUE(IsShown(OilTitle) && IsOn(Find("bookmark")));
    Back();
    WaitForPage(PageName::Bookmark);

    // A lamp found by search is described, and speaks, as soon as its page opens.
    LaunchToMenu();
    OpenFromSearch(*this, "چراغ فشار روغن", OilTitle);
    Find("description");
    EXPECT_TRUE(IsShown(OilTitle) && IsShown("lamp-fuel"));
    WaitFor("the lamp's voice", [] { return Voice().Clip().fileName() == "lamp-oil.ogg"; });
    Picture(*this, "lamp-from-search");
    Tap("closeDescription");
    EXPECT_FALSE(IsShown("description") || IsShown("audioMute"));
    Back();
    WaitForPage(PageName::Search);
}

TEST_F(Journey, DashboardAtEverySize)
{
    for (const QSize size : {QSize(360, 640), QSize(412, 915), QSize(800, 1280)}) {
        options.desktop.size = size;
        LaunchToMenu();
        OpenFromSearch(*this, "پشت آمپر", ClusterTitle);
        for (const QString orientation : {"portrait", "landscape"}) {
            // The orientation here is just a name for the pictures, as in "360-portrait-cluster".
            // The turn itself is made by TurnDevice near the end of the first pass.
            const QString name = QString("%1-%2-").arg(size.width()).arg(orientation);
            Find("allLamps");
            Picture(*this, name + "cluster");
            // However small the drawing, its lamps take taps.
            Tap("drawn-lamp-oil");
            Find(OilTitle);
            Picture(*this, name + "drawn-lamp");
            // The body has room for a few lines, and what it cannot show is marked as lying below.
            const QQuickItem& body = Find("descriptionBody");
            EXPECT_GE(body.height(), 60) << name.toStdString();
            // One unit is allowed for rounding: in a body 100 high, content of 101 passes by
            // itself, and content of 102 needs the mark.
            EXPECT_TRUE(body.property("content").value<QQuickItem*>()->height() <= body.height() + 1 ||
                        IsShown("moreBelow"))
                << name.toStdString();
            Tap("closeDescription");
            Tap("colour-red");
            Picture(*this, name + "red");
            OpenLamps(*this, "allLamps");
            Picture(*this, name + "lamps");
            Tap("lamp-brake");
            Picture(*this, name + "brake");
            const QQuickItem& panel = Find("description");
            WaitFor("the panel to fit its room", [&] { return panel.height() <= panel.parentItem()->height(); });
            WaitFor("the lamp's voice", [] { return Voice().Clip().fileName() == "lamp-brake.ogg"; });
            // The turn leaves the owner where they were: on the lamps, with the lamp described and still speaking.
            TurnDevice();
            Picture(*this, name + "turned-brake");
            EXPECT_TRUE(IsShown("lamp-oil") && IsShown(BrakeTitle)) << name.toStdString();
            EXPECT_EQ(Voice().Clip().fileName(), "lamp-brake.ogg") << name.toStdString();
            // Leaves the lamps for the drawing, where the next pass looks for "allLamps".
            Back();
        }
    }
}
