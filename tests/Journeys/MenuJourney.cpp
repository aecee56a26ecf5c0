/*
 * Checks the main menu: its tabs, the tab it returns to after a visit to another page, and the
 * panels that stand between the owner and AR when the camera is not allowed. Tabs are checked by
 * their "isOn" property and by whether the home panel shows, since a change of tab leaves the open
 * page as it is. The camera tests depend on the order of the answers, because each answer decides
 * which panel comes next.
 */
#include "Shell/Aids/RotateObject.h"
#include "Support/Journey.h"

#include <QQuickWindow>
#include <QTest>

using Shell::PageName;

TEST_F(Journey, Menu)
{
    for (const QSize size : {QSize(360, 640), QSize(412, 915), QSize(800, 1280)}) {
        const QString name = QString("menu-%1-").arg(size.width());
        options.desktop.size = size;
        LaunchToMenu();
        Find("homePanel");
        Screenshot(name + "home");

        for (const QString tab : {"manual", "chatbot"}) {
            Tap(tab + "Tab");
            EXPECT_TRUE(Find(tab + "Tab").property("isOn").toBool());
            EXPECT_FALSE(IsShown("homePanel"));
            // The tab counts as loaded once no RotateObject is left in the scene.
            WaitFor("the tab to load", [] { return !Engine::FindComponent<Shell::RotateObject>(); });
            Wait(0.5);
            Screenshot(name + tab);
            Tap("homeTab");
            EXPECT_TRUE(IsShown("homePanel"));
        }

        Tap("homeManual");
        EXPECT_TRUE(Find("manualTab").property("isOn").toBool());
        EXPECT_FALSE(Find("homeTab").property("isOn").toBool());
        EXPECT_EQ(OpenPage(), PageName::MainMenu);
    }
}

TEST_F(Journey, MenuComesBackOnTheRightTab)
{
    LaunchToMenu();
    // Each row holds what to tap, the page it opens and the tab expected after going back. Every
    // visit starts from the manual tab, so the search row shows that the tab is kept and the
    // others that it is reset to home. The simulation comes twice, to check a repeated visit as
    // well.
    const std::tuple<const char*, PageName, const char*> visits[] = {
        {"menuSearch", PageName::Search, "manualTab"},
        {"menuBookmarks", PageName::Bookmark, "homeTab"},
        {"simulationTab", PageName::SimulationMain, "homeTab"},
        {"simulationTab", PageName::SimulationMain, "homeTab"},
    };
    for (const auto& [entry, page, tab] : visits) {
        Tap("manualTab");
        Tap(entry);
        WaitForPage(page);
        Back();
        WaitForPage(PageName::MainMenu);
        EXPECT_TRUE(Find(tab).property("isOn").toBool()) << entry;
        EXPECT_EQ(IsShown("homePanel"), tab == QString("homeTab")) << entry;
    }
}

TEST_F(Journey, MenuWithoutTheCamera)
{
    options.desktop.size = {360, 640};
    LaunchToMenu();
    // The second request comes before the first has its panel up, and is dropped.
    const QPoint arTab = CenterOf(Find("arTab"));
    // Both centres are worked out beforehand, so that no search for an item comes between the two
    // clicks.
    const QPoint simulationTab = CenterOf(Find("simulationTab"));
    QTest::mouseClick(&Window(), Qt::LeftButton, {}, arTab);
    Tap(simulationTab);
    Find("cameraExplanation");
    Screenshot("permission-explanation");

    Tap("manualTab");
    // The explanation lies over the tabs and takes this tap, so the menu stays on home.
    EXPECT_TRUE(IsShown("homePanel"));
    Tap("cameraAccept");
    Find("permissionDialog");
    Screenshot("permission-dialog");
    Tap("permissionDenyForGood");
    Find("cameraGuide");
    Screenshot("permission-guide");
    Tap("cameraSettings");
    Tap("microphoneSwitch");
    Screenshot("permission-settings");
    Back();
    Find("cameraCancelled");
    Screenshot("permission-cancelled");
    Back();
    EXPECT_FALSE(IsShown("cameraCancelled"));
    EXPECT_EQ(OpenPage(), PageName::MainMenu);
    EXPECT_TRUE(Find("homeTab").property("isOn").toBool());

    Tap("homeAr");
    // After a denial for good, asking for AR leads straight to the guide, without the explanation.
    Find("cameraGuide");
}

TEST_F(Journey, DecliningTheCameraSaysThatArStaysClosedUntilTheOwnerHasRead)
{
    for (const QSize size : {QSize(360, 640), QSize(412, 915), QSize(800, 1280)}) {
        options.desktop.size = size;
        LaunchToMenu();
        Tap("arTab");
        Tap("cameraDecline");
        Find("cameraCancelled");
        Screenshot(QString("permission-declined-%1").arg(size.width()));
        EXPECT_FALSE(IsShown("cameraExplanation"));
        EXPECT_EQ(OpenPage(), PageName::MainMenu);
        Tap("cameraClose");
        EXPECT_FALSE(IsShown("cameraCancelled"));
        EXPECT_EQ(OpenPage(), PageName::MainMenu);
        Tap("arTab");
        // Declining in the app's own panel is not final: the next request explains again.
        Find("cameraExplanation");
    }
}
