/*
 * Checks that the tabs of the simulation page and the map shown by the hotspot manager stay in
 * step, both when a tab is switched on and when the page goes back. SetUp() writes the maps,
 * registers the services, awakens the page scene, adds the hotspot manager and opens the page, in
 * that order. The test then compares Map() and IsTabOn() after letting six steps pass.
 */
#include "Content/Model/ContentKinds.h"
#include "Engine/Ui/Controls.h"
#include "ModelScene/Hotspots/LevelHotspotManager.h"
#include "ModelScene/Labels/DynamicUIManager.h"
#include "ModelScene/Simulation/SimulationPageUi.h"
#include "PageScene.h"
#include "Shell/Camera/CameraHub.h"
#include "Shell/Pages/PageHandler.h"
#include "Support/SceneTest.h"

using namespace ModelScene;
using Engine::UiObject;
using Shell::PageName;

namespace {

// The main menu is the starting page, so the simulation page is opened by SetUp() and not by the
// handler's own start.
const QString Pages = PageScene("AppCanvas", "MainMenu", R"(
    Config { pageName: Shell.PageName.MainMenu; portraitPageObject: menu },
    Config { pageName: Shell.PageName.SimulationMain; portraitPageObject: simulation })",
                                R"(
    UiObject { id: menu; active: false; PageController {} }
    SimulationPage { id: simulation })");

/// The shipped simulation page over a scene with the three starting maps and one map nested in the outside one.
class SimulationScreen : public Testing::SceneTest {
protected:
    void SetUp() override
    {
        using enum Engine::ServiceLifetime;
        for (const char* name : {"map-outside", "map-inside", "map-engine", "nested"})
            WriteMap(name);
        WritePackFile("Maps/StartingMaps.qml", R"(import Scenes
            StartingMaps {
                outside { contentHolder: "map-outside"; title: "outside" }
                inside { contentHolder: "map-inside"; title: "inside" }
                engine { contentHolder: "map-engine"; title: "engine" }
            })");
        // These registrations come before AwakenPageScene(), which injects the page scene from
        // this same scope.
        scope->Register<Shell::SceneHandler>(Singleton);
        scope->Register<DynamicUiHolder>(Singleton);
        scope->RegisterInstance<Shell::ICameraHub>(Create(R"(WorldObject {
            CameraHub { mainCamera: camera; clickCamera: camera; isMainCameraActive: true }
            WorldCamera { id: camera; isMain: true }
        })")
                                                       .GetComponent<Shell::CameraHub>());

        pages = &AwakenPageScene(*Template(Pages), stage.Root(), *scope);
        // Created after the page scene, when the scope already holds the page handler.
        hotspots = Create("WorldObject { LevelHotspotManager {} }").GetComponent<LevelHotspotManager>();
        scope->RegisterInstance<LevelHotspotManager>(hotspots);
        Step(6);
        pages->Open(PageName::SimulationMain);
        Step(6);
    }

    void WriteMap(const QString& name)
    {
        // Every %1 is replaced, so "nested" becomes both titles and the path Maps/nested.qml. With
        // title and holder name equal, the tests can compare Map() with the name of a tab.
        WritePackFile("Holders/" + name + ".json", QString(R"({"title": "%1", "contentType": "NormalHotspot",
                                  "contents": [{"content": {"kind": "hotspot", "title": "%1", "hotspot": "Maps/%1.qml"}}]})")
                                                       .arg(name)
                                                       .toUtf8());
        WritePackFile("Maps/" + name + ".qml",
                      "import Engine; import ModelScene\nWorldObject { active: false; LevelController {} }");
    }

    // Without a current map this gives an empty string, so a comparison fails with a message
    // instead of dereferencing null.
    QString Map() const { return hotspots->CurrentMap() ? hotspots->CurrentMap()->ContentTitle() : QString(); }
    bool IsTabOn(const QString& holder) const { return Named<Engine::Toggle>(holder).IsOn(); }

    Shell::PageHandler* pages = nullptr;
    LevelHotspotManager* hotspots = nullptr;
};

} // namespace

TEST_F(SimulationScreen, EachTabOpensItsMapAndIsOnWhileItIsShown)
{
    // No tab has been touched yet: opening the page alone must show the outside map.
    EXPECT_EQ(Map(), "map-outside");
    EXPECT_TRUE(IsTabOn("map-outside"));

    Named<Engine::Toggle>("map-inside").SetIsOn(true);
    Step(6);
    EXPECT_EQ(Map(), "map-inside");
    EXPECT_FALSE(IsTabOn("map-outside"));

    // Back from a starting map other than the outside one goes through the history, and its tab follows.
    Named<ModelScene::SimulationPageUi>().Back();
    Step(6);
    EXPECT_EQ(Map(), "map-outside");
    EXPECT_TRUE(IsTabOn("map-outside"));
    // Going back changed the map but must not have left the page.
    EXPECT_EQ(pages->CurrentPageName(), PageName::SimulationMain);
}
