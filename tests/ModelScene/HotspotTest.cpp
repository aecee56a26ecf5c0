/*
 * Checks how hotspots open maps and pages: in the world through a level manager, on a page through
 * a UI manager with its own maps and history. The fixture writes holders and maps into the pack,
 * creates cameras, pages and the level manager, and records the manager's signals in one list of
 * events. A test opens something, lets frames pass and compares the current page, the active maps
 * and the order of events. Many cases act before a map has arrived or after its scene has gone, so
 * where the frames are stepped is part of the test.
 */
#include "Content/Model/ContentKinds.h"
#include "ContentPage.h"
#include "Engine/World/Materials.h"
#include "Engine/World/WorldObject.h"
#include "ModelScene/Hotspots/HotspotRootLoader.h"
#include "ModelScene/Hotspots/HotspotToggleHandler.h"
#include "ModelScene/Hotspots/LevelHotspotManager.h"
#include "ModelScene/Hotspots/UiHotspotManager.h"
#include "ModelScene/Level/LevelController.h"
#include "PageScene.h"
#include "Shell/Camera/CameraHub.h"
#include "Shell/Input/InputEvent.h"
#include "Shell/Pages/PageHandler.h"
#include "Support/SceneTest.h"

using namespace ModelScene;
using Engine::UiObject;
using Engine::WorldObject;
using Shell::PageName;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The content page has an object of its own for landscape, while the dashboard page shares the
// portrait one. Neither object has a controller here; SetUp() adds it, because ContentPage is a
// C++ type of the tests.
const QString Pages = PageScene("UiObject", "SimulationMain", R"(
    Config { pageName: Shell.PageName.SimulationMain; portraitPageObject: main },
    Config { pageName: Shell.PageName.SimulationContent; portraitPageObject: content; landscapePageObject: wide },
    Config { pageName: Shell.PageName.DashboardDisplay; portraitPageObject: content },
    Config { pageName: Shell.PageName.HotspotDetailPanel; portraitPageObject: detail },
    Config { pageName: Shell.PageName.MainMenu; portraitPageObject: menu })",
                                R"(
    UiObject { id: main; active: false; PageController {} }
    UiObject { id: content; objectName: "content"; active: false }
    UiObject { id: wide; objectName: "wide"; active: false }
    UiObject { id: detail; active: false; PageController {} }
    UiObject { id: menu; active: false; PageController {} })");

/// The world's plane z = 0 is the screen, unit for unit.
constexpr auto Cameras = R"(WorldObject {
    CameraHub { mainCamera: camera; clickCamera: camera }
    WorldCamera { id: camera; fieldOfView: 90; position: Qt.vector3d(180, 320, 320) }
})";

// Both markers lie on the same line of sight, through the middle of the screen. The camera looks
// from z = 320, so "near" at z = 50 is hit before "far" at 0. The box at z = 100 is in front of
// both but not on the "Hotspot" layer, so a tap has to pass through it.
constexpr auto Markers = R"(
    component Marker: WorldObject {
        property alias content: hotspot.content
        x: 180; y: 320
        NormalHotspot { id: hotspot; view: view }
        Hotspot3dView { id: view; title: title }
        WorldText { id: title }
        WorldObject { SphereCollider { layer: "Hotspot"; radius: 10 } }
    }
    Marker { objectName: "far"; content: "cluster" }
    Marker { objectName: "near"; content: "text"; z: 50 }
    WorldObject { z: 100; BoxCollider { size: Qt.vector3d(999, 999, 1) } }
)";

// Tests use the holders "text" (plain content), "a" to "c" (maps for the world) and "cluster" and
// "lamps" (maps for the interface).
class Hotspots : public Testing::SceneTest {
protected:
    void SetUp() override
    {
        WriteHolder("text", R"("contents": [{"content": {}}])");
        for (const char* name : {"a", "b", "c"})
            WriteMap(name);
        for (const char* name : {"cluster", "lamps"})
            WriteMap(name, "UiHotspot", QString(R"(UiObject { objectName: "%1" })").arg(name));

        scope->Register<Shell::SceneHandler>(Engine::ServiceLifetime::Singleton);
        scope->Register<UiHotspotManager>(Engine::ServiceLifetime::Scoped);
        // The order matters from here on: the cameras and pages are created and registered before
        // the level manager, and the manager before any map is opened.
        scope->RegisterInstance<Shell::ICameraHub>(Create(Cameras).GetComponent<Shell::CameraHub>());
        pages = Create(Pages).GetComponent<Shell::PageHandler>();
        scope->RegisterInstance<Shell::PageHandler>(pages);
        for (const char* page : {"content", "wide"})
            Named<UiObject>(page).AddComponent<ContentPage>();
        manager = Create("WorldObject { LevelHotspotManager { inputEvent: InputEvent { isClickEnabled: true } } }")
                      .GetComponent<LevelHotspotManager>();
        scope->RegisterInstance<LevelHotspotManager>(manager);

        // Opening a map adds two entries, "opened" and the map's title; the other signals add one
        // fixed word each.
        QObject::connect(manager, &LevelHotspotManager::hotspotMapChanged,
                         [this](const Content::IHotspotContent* map) { events << map->ContentTitle(); });
        for (const auto& [signal, name] : {std::pair{&LevelHotspotManager::hotspotOpened, "opened"},
                                           {&LevelHotspotManager::hotspotClosed, "closed"},
                                           {&LevelHotspotManager::contentOpened, "content"},
                                           {&LevelHotspotManager::uiHotspotOpened, "dashboard"}})
            QObject::connect(manager, signal, [this, name] { events << name; });
        Settle();
    }

    // `fields` is put into the JSON object as it is, after the title, and must not be empty, since
    // a comma precedes it.
    void WriteHolder(const QString& name, const QString& fields)
    {
        WritePackFile("Holders/" + name + ".json", QString(R"({"title": "%1", %2})").arg(name, fields).toUtf8());
    }

    // Takes the QML of the whole map with its root object. The two-argument overload below wraps
    // `objects` in a level with an orbital camera that starts at 30.
    void WriteMap(const QString& name, const QString& type, const QString& qml)
    {
        WriteHolder(name, QString(R"("contentType": "%2",
            "contents": [{"content": {"kind": "hotspot", "title": "%1", "hotspot": "Maps/%1.qml"}}])")
                              .arg(name, type));
        WritePackFile("Maps/" + name + ".qml", ("import QtQuick; import Engine; import ModelScene\n" + qml).toUtf8());
    }

    void WriteMap(const QString& name, const QString& objects = {})
    {
        WriteMap(name, "NormalHotspot",
                 QString(R"(WorldObject {
            objectName: "%1"
            LevelController { hasCamera: true; orbitalCamera: orbit }
            OrbitalFollow { id: orbit; horizontalAxis.value: 30 }
            %2
        })")
                     .arg(name, objects));
    }

    std::shared_ptr<Content::IContentHolder> Holder(const QString& name)
    {
        return assets.Get<Content::ContentHolderAsset>(name);
    }

    // Six frames are the tests' allowance for loading a map and changing the page. Tests that act
    // on a load still under way leave this call out.
    void Settle() { Step(6); }

    void Open(const QString& name)
    {
        // The manager's own object becomes the parent of the map, which is where Shown() looks. No
        // callback is passed; tests that need one call the manager directly.
        manager->Open(Holder(name), manager->Owner().Object(), {});
        Settle();
    }

    /// The names of the active maps under `parent`.
    static QString Shown(const Engine::SceneObject& parent)
    {
        QString names;
        // Looks at direct children alone. Two active maps would give both names in one string, so
        // comparing with one name also shows that the others are hidden.
        for (const Engine::SceneObject* map : parent.Children()) {
            if (map->IsActive())
                names += map->Object()->objectName();
        }
        return names;
    }
    QString Shown() const { return Shown(manager->Owner()); }

    // The camera is centred on x = 180, y = 320, so this point of the screen meets whatever a test
    // places at those world coordinates.
    void TapMiddle()
    {
        manager->findChild<Shell::InputEvent*>()->InvokeTap({180, 320}, 0);
        Settle();
    }

    // Neither pointer owns its object. Once a test destroys the manager's owner, `manager` and the
    // Shown() without a parent must not be used again.
    Shell::PageHandler* pages = nullptr;
    LevelHotspotManager* manager = nullptr;
    QStringList events;
};

} // namespace

TEST_F(Hotspots, HistoryReturnsToAMapThatItKnows)
{
    // A capital opens the same map under another parent.
    const std::pair<QString, QString> openedAndSteppedBack[] = {
        {"abc", "ba"}, {"aba", ""}, {"abb", "a"}, {"abcb", "a"}, {"abA", "ba"}};
    // Two parents to tell apart: the history counts a map under another parent as a different
    // entry.
    QObject here, elsewhere;
    const std::map<QChar, LevelHotspotManager::Holder> holders{
        {'a', Holder("a")}, {'b', Holder("b")}, {'c', Holder("c")}};
    for (const auto& [opened, expected] : openedAndSteppedBack) {
        // Opening a map that is already in the history cuts off what came after it. "abcb" leaves
        // a and b, so one step back gives "a"; "aba" leaves just a and no step. "abA" keeps all
        // three, as the last one has another parent.
        HotspotHistoryController history;
        for (const QChar name : opened)
            history.HandleHistory({holders.at(name.toLower()), name.isLower() ? &here : &elsewhere});
        QString steps;
        // BackContent() drops the current entry and returns the one before it, so the map opened
        // last is never part of `steps`.
        while (history.HasBackContent())
            steps += history.BackContent().Content->ContentTitle();
        EXPECT_EQ(steps, expected) << opened;
    }
}

TEST_F(Hotspots, OneMapIsShownAtATimeAndStartsFromItsOwnView)
{
    Open("a");
    // The pointer is used again after "b" has been opened, which relies on the manager keeping the
    // hidden map instead of destroying it.
    auto* orbit = manager->CurrentLevel()->GetComponent<Engine::OrbitalFollow>();
    orbit->horizontalAxis.value = 99;
    Open("b");
    EXPECT_EQ(Shown(), "b");

    // The history holds a and b, so one step is possible and the second is refused, even before
    // the first map is back.
    EXPECT_TRUE(manager->BackContent());
    EXPECT_FALSE(manager->BackContent());
    Settle();
    EXPECT_EQ(Shown(), "a");
    // The view was turned to 99 before; coming back starts from the 30 given in the map.
    EXPECT_EQ(orbit->horizontalAxis.value, 30);

    manager->CloseCurrentLevel();
    // Closing twice reports "closed" once, and after that there is no current level that
    // OpenCurrentLevel() could bring back.
    manager->CloseCurrentLevel();
    manager->OpenCurrentLevel();
    EXPECT_EQ(Shown(), "");
    EXPECT_THAT(events, ElementsAre("opened", "a", "opened", "b", "opened", "a", "closed"));
}

TEST_F(Hotspots, APageHidesTheMapUntilItCloses)
{
    Open("a");
    for (const auto& [holder, pageName, event] : {std::tuple{"text", PageName::SimulationContent, "content"},
                                                  {"cluster", PageName::DashboardDisplay, "dashboard"}}) {
        events.clear();
        // This overload takes no parent. The callback is to run when the page closes, not when it
        // opens.
        manager->Open(Holder(holder), [&] { events << "caller"; });
        Settle();
        EXPECT_EQ(pages->CurrentPageName(), pageName);
        EXPECT_EQ(Shown(), "");

        pages->Back();
        Settle();
        EXPECT_EQ(Shown(), "a");
        // The order is part of the contract: the caller hears of the closing before the map is
        // shown again.
        EXPECT_THAT(events, ElementsAre(event, "caller", "opened"));
    }
}

TEST_F(Hotspots, TurningTheDeviceOnAPageDoesNotCloseIt)
{
    Open("a");
    events.clear();
    manager->Open(Holder("text"), [&] { events << "caller"; });
    Settle();

    // The landscape layout of this page is a different object, so the content has to move to
    // "wide". Neither the callback nor the map may react to that move, hence the single event
    // below.
    screen->orientation = Device::ScreenOrientation::LandscapeLeft;
    Settle();
    EXPECT_THAT(Named<UiObject>("wide").GetComponent<ContentPage>()->opened, ElementsAre("text"));
    EXPECT_TRUE(Named<UiObject>("wide").IsActive());
    EXPECT_EQ(Shown(), "");
    EXPECT_THAT(events, ElementsAre("content"));

    pages->Back();
    Settle();
    EXPECT_EQ(Shown(), "a");
    EXPECT_THAT(events, ElementsAre("content", "caller", "opened"));
}

TEST_F(Hotspots, AMapThatArrivesBehindAPageWaitsForIt)
{
    Open("a");
    // No frames pass here, so "b" is still on its way when the page for "text" opens over it.
    manager->Open(Holder("b"), {});
    Open("text");
    EXPECT_EQ(pages->CurrentPageName(), PageName::SimulationContent);
    EXPECT_EQ(Shown(), "");

    // The map has finished loading behind the page, and it must show at once, without further
    // frames.
    pages->Back();
    EXPECT_EQ(Shown(), "b");
}

TEST_F(Hotspots, ALevelCameraReturnsToWhereItWasLastTaken)
{
    auto& orbit =
        *Create("WorldObject { OrbitalFollow { horizontalAxis.value: 30 } }").GetComponent<Engine::OrbitalFollow>();
    // The constructor notes the current angle, 30, as the one that Reset() returns to;
    // Initialize() replaces it with the angle at that moment, 60.
    LevelCameraController camera(orbit);
    orbit.horizontalAxis.value = 60;
    camera.Reset();
    EXPECT_EQ(orbit.horizontalAxis.value, 30);

    orbit.horizontalAxis.value = 60;
    camera.Initialize();
    orbit.horizontalAxis.value = 90;
    camera.Reset();
    EXPECT_EQ(orbit.horizontalAxis.value, 60);
}

TEST_F(Hotspots, AMapOpensItsPageOnlyFromThePageItWasAskedForOn)
{
    pages->Open(PageName::HotspotDetailPanel);
    Settle();
    Open("a");
    // Asked for on the detail panel, the map leads from there to the main page of the simulation
    // once it arrives.
    EXPECT_EQ(pages->CurrentPageName(), PageName::SimulationMain);
    EXPECT_EQ(Shown(), "a");

    // The reader leaves before the map has arrived, or the scene goes with it.
    for (const bool isSceneGone : {false, true}) {
        pages->Open(PageName::HotspotDetailPanel);
        Settle();
        // The second round takes "c", since "b" was already loaded in the first and might no
        // longer arrive late.
        manager->Open(Holder(isSceneGone ? "c" : "b"), {});
        pages->Open(PageName::MainMenu);
        // This case comes last because `manager` is gone afterwards. The load that is still
        // running must end without an error.
        if (isSceneGone)
            manager->Owner().Destroy();
        Settle();
        EXPECT_EQ(pages->CurrentPageName(), PageName::MainMenu) << isSceneGone;
    }
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(Hotspots, APageMayOutliveTheSceneThatOpenedIt)
{
    Open("text");
    // The page stays open while the manager that opened it is destroyed. Closing the page then
    // runs its close handling with nobody left to show a map.
    manager->Owner().Destroy();
    Step();
    pages->Back();
    Settle();
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(Hotspots, AMapThatCannotBeShownLeavesTheCurrentOne)
{
    // A holder can fail in three ways here: its content has no map, the file of the map is
    // missing, or the root of the map has no LevelController.
    WriteHolder("empty", R"("contentType": "NormalHotspot", "contents": [{"content": {}}])");
    WriteMap("plain", "NormalHotspot", R"(WorldObject { objectName: "plain" })");
    // Has to happen before "b" is first loaded; SetUp() has only written the file.
    QFile::remove(pack.filePath("Maps/b.qml"));
    Open("a");
    Open("empty");
    // A refused step back shows that "empty" has left no entry in the history, which still holds
    // "a" alone.
    EXPECT_FALSE(manager->BackContent());
    EXPECT_THAT(log.Errors(), IsEmpty());

    Open("b");
    Open("plain");
    EXPECT_GT(log.Take("Maps/b.qml"), 0);
    EXPECT_EQ(log.Take("no LevelController"), 1);
    EXPECT_EQ(Shown(), "a");
}

TEST_F(Hotspots, ARootLoaderOpensItsMapWhenItStartsOrIsEnabled)
{
    // Sums up one run as the number of times "a" was opened, the active children of the loader's
    // object, and whether the renderer is enabled. With nothing shown the middle part is empty,
    // hence the two spaces in "0  0".
    const auto opened = [&](const QString& flags) {
        Engine::SceneObject& root = Create(QString(R"(WorldObject {
            objectName: "root"
            HotspotRootLoader { rootContentHolder: "a"; %1 }
            WorldObject {
                objectName: "shell"
                active: false
                MeshRenderer { id: renderer; enabled: false; model: Model {} }
            }
        })")
                                               .arg(flags));
        Settle();
        const auto* renderer = root.Object()->findChild<Engine::MeshRenderer*>();
        const QString state = QString("%1 %2 %3").arg(events.count("a")).arg(Shown(root)).arg(renderer->IsEnabled());
        // Each run removes its scene and its events, so that the counts of the next one start from
        // zero.
        root.Destroy();
        Step();
        events.clear();
        return state;
    };
    EXPECT_EQ(opened(""), "0  0");
    EXPECT_EQ(opened("loadOnStart: true"), "1 a 0");
    EXPECT_EQ(opened("loadOnEnable: true"), "1 a 0");
    // Enabling opens the map, and starting brings back what was switched off under the loader.
    EXPECT_EQ(opened("loadOnStart: true; loadOnEnable: true"), "1 shella 1");

    Engine::SceneObject& root =
        Create(R"(WorldObject { HotspotRootLoader { rootContentHolder: "b"; loadOnEnable: true } })");
    Settle();
    // The loader opens its map each time it is enabled: first on creation, then after this switch
    // off and on, which gives two pairs of events.
    root.SetActive(false);
    root.SetActive(true);
    Settle();
    EXPECT_THAT(events, ElementsAre("opened", "b", "opened", "b"));
    EXPECT_EQ(Shown(root), "b");
}

TEST_F(Hotspots, ATapSelectsTheNearestMarkerUnlessAWidgetTakesIt)
{
    WriteMap("markers", Markers);
    Open("markers");
    // The button spans 170 to 190 and 310 to 330, so the tap in the middle hits it and must not
    // reach the markers.
    Engine::SceneObject& cover = Create("Button { x: 170; y: 310; width: 20; height: 20 }");
    TapMiddle();
    EXPECT_EQ(pages->CurrentPageName(), PageName::SimulationMain);

    cover.SetActive(false);
    TapMiddle();
    ASSERT_EQ(pages->CurrentPageName(), PageName::SimulationContent);
    const auto* view = Named<WorldObject>("near").GetComponent<HotspotView>();
    EXPECT_TRUE(view->IsSelected());

    pages->Back();
    Settle();
    EXPECT_FALSE(view->IsSelected());
    // With the nearer marker gone the same tap reaches "far", whose content is a UI map and
    // therefore opens the dashboard page.
    Named<WorldObject>("near").SetActive(false);
    TapMiddle();
    EXPECT_EQ(pages->CurrentPageName(), PageName::DashboardDisplay);
}

TEST_F(Hotspots, AToggleHotspotShowsItsTitleFacingTheCamera)
{
    Create(R"(WorldObject {
        x: 180; y: 320
        ToggleHotspot { content: "text"; view: Hotspot3dView { title: title } }
        SphereCollider { layer: "Hotspot"; radius: 10 }
        WorldText { id: title; active: false; x: 320 }
    })");
    const auto& title = Named<Engine::WorldText>();
    TapMiddle();
    EXPECT_TRUE(title.IsActive());
    EXPECT_EQ(title.Text(), "text");
    // The title is at x = 180 + 320 = 500 and z = 0, the camera at x = 180 and z = 320. The way
    // from camera to title is (320, 0, -320), so a title that faces the camera has its forward
    // axis along (1, 0, -1).
    EXPECT_LT((title.forward() - QVector3D(1, 0, -1).normalized()).length(), 1e-4);
    TapMiddle();
    EXPECT_FALSE(title.IsActive());
}

TEST_F(Hotspots, AHotspotWithNothingToShowSwitchesOff)
{
    WriteHolder("draft", R"("hasPublished": false, "contents": [])");
    // The error counts add up over the rows. An unpublished draft is a normal case and logs
    // nothing, while an empty and an unknown name add one error each.
    for (const auto& [content, errors] : {std::pair{"draft", 0}, {"", 1}, {"missing", 2}}) {
        EXPECT_FALSE(Create(QString(R"(WorldObject { NormalHotspot { content: "%1" } })").arg(content)).IsActive());
        EXPECT_EQ(log.Errors().size(), errors) << content;
    }
}

TEST_F(Hotspots, ADestroyedViewCountsAsNone)
{
    auto* hotspot = Create(R"(WorldObject { NormalHotspot { content: "text" } })").GetComponent<Hotspot>();
    Engine::SceneObject& label = Create("UiObject { HotspotButtonView {} }");
    hotspot->SetView(label.GetComponent<HotspotView>());
    label.GetComponent<HotspotView>()->Click();
    Settle();
    ASSERT_EQ(pages->CurrentPageName(), PageName::SimulationContent);

    // The view goes while its hotspot still has the page open. Disabling, enabling and closing the
    // page afterwards must each cope with the missing view.
    label.Destroy();
    Step();
    hotspot->SetEnabled(false);
    hotspot->SetEnabled(true);
    pages->Back();
    Settle();
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(Hotspots, TheUiManagerKeepsItsOwnMapsAndHistory)
{
    const auto ui = scope->Resolve<UiHotspotManager>();
    ui->Open(Holder("cluster"), nullptr);
    // Without a parent the map is not opened and a warning is logged; a map of the world's type,
    // such as "a", throws instead.
    EXPECT_THAT(log.Warnings(), ElementsAre("Parent is null"));
    EXPECT_THROW(ui->Open(Holder("a")), std::out_of_range);

    const Engine::SceneObject& area = Create("UiObject {}");
    ui->Open(Holder("cluster"), area.Object());
    Settle();
    // The button is not inside `area`, yet its hotspot opens "lamps" there, because it goes
    // through the same manager and the parent given last.
    Create(R"(IconButton {
        id: button
        PageHotspot { content: "lamps"; view: HotspotButtonView { button: button.ui } }
    })")
        .GetComponent<Shell::ClickButtonUi>()
        ->Click();
    Settle();
    EXPECT_EQ(Shown(area), "lamps");

    // A content page hides the map of this manager too, and closing the page brings it back.
    ui->Open(Holder("text"));
    Settle();
    EXPECT_EQ(Shown(area), "");
    pages->Back();
    Settle();
    EXPECT_EQ(Shown(area), "lamps");

    EXPECT_TRUE(ui->BackContent());
    EXPECT_EQ(Shown(area), "cluster");
    ui->Open(Holder("lamps"));
    // Comes right after an Open() without frames between, so the reset must also leave no map from
    // that request, and no history.
    ui->Reset();
    EXPECT_EQ(Shown(area), "");
    EXPECT_FALSE(ui->BackContent());
    // The events are recorded from the level manager alone, so an empty list shows that it took no
    // part in any of this.
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(Hotspots, AToggleGroupDrawsOnlyTheChosenViewAndResetsWhenHidden)
{
    Engine::SceneObject& group = Create(R"(UiObject {
        component Lamp: IconToggle {
            id: lamp
            property alias view: view
            ToggleHotspot { content: "text"; view: view }
            HotspotToggleView { id: view; button: lamp.ui; graphics: [glow]; hasExternalPanel: true; externalPanel: panel }
            Graphic { id: glow; objectName: lamp.objectName + "Glow" }
            UiObject { objectName: lamp.objectName + "Panel"; active: false; AnimatorPanel { id: panel; animator: lamp } }
        }
        ToggleGroup { id: group }
        IconToggle { id: none; objectName: "none"; group: group }
        Lamp { id: first; objectName: "first"; group: group }
        Lamp { id: second; objectName: "second"; group: group }
        HotspotToggleHandler { defaultButton: none.ui; buttons: [first.view, second.view] }
    })");
    // The frames let the toggles' change reach the graphics before both glows are read. While
    // "none" is on, no view is chosen and both are drawn.
    const auto drawn = [&] {
        Step(2);
        return std::pair(Named<Engine::Graphic>("firstGlow").IsDrawn(), Named<Engine::Graphic>("secondGlow").IsDrawn());
    };
    EXPECT_EQ(drawn(), std::pair(true, true));
    Named<Engine::Toggle>("first").SetIsOn(true);
    EXPECT_EQ(drawn(), std::pair(true, false));
    Named<Engine::Toggle>("second").SetIsOn(true);
    EXPECT_EQ(drawn(), std::pair(false, true));
    EXPECT_TRUE(Named<UiObject>("secondPanel").IsActive());

    // No frame passes before the checks: hiding the group has to return to the default button,
    // close the panel and clear the selection at once.
    group.SetActive(false);
    EXPECT_TRUE(Named<Engine::Toggle>("none").IsOn());
    EXPECT_FALSE(Named<UiObject>("secondPanel").IsActive());
    EXPECT_FALSE(Named<UiObject>("second").GetComponent<HotspotView>()->IsSelected());
    group.SetActive(true);
    EXPECT_EQ(drawn(), std::pair(true, true));
}
