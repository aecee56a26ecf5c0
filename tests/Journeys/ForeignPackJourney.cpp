#include "Content/Model/ContentKinds.h"
#include "ModelScene/Hotspots/LevelHotspotManager.h"
#include "Support/Journey.h"

#include <QDir>

using Shell::PageName;

namespace {

bool Shows(Testing::Driver& app, const QString& holder)
{
    const Content::IHotspotContent* map = app.Resolve<ModelScene::LevelHotspotManager>()->CurrentMap();
    return map && map->ContentID() == holder;
}

} // namespace

// A pack whose models another program made: its own tabs, labels and target, and footage rendered from its models.
TEST_F(Journey, ForeignPack)
{
    options.pack = QDir::cleanPath(options.pack + "/../packs/foreign");
    options.desktop.camera = options.pack + "/Targets/sample.webm";
    LaunchToMenu();
    Tap("simulationTab");
    WaitForPage(PageName::SimulationMain);
    WaitFor("the engine's map", [&] { return Shows(*this, "view-engine"); });
    Find("پیستون‌ها");
    Find("جعبه");
    Wait(1);
    Screenshot("foreign-engine");

    Tap("پیستون‌ها");
    WaitForPage(PageName::SimulationContent);
    Find("دو پیستون در دو سیلندر بالا و پایین می‌روند.");
    Screenshot("foreign-content");
    Back();
    WaitForPage(PageName::SimulationMain);
    Tap("view-box");
    WaitFor("the box's map", [&] { return Shows(*this, "view-box"); });
    Wait(1);
    Screenshot("foreign-box");
    Back();
    Back();
    WaitForPage(PageName::MainMenu);

    Tap("arTab");
    Tap("cameraAccept");
    Tap("permissionAllow");
    WaitForPage(PageName::ArMain);
    WaitFor("the engine, recognised in the footage", [&] { return Shows(*this, "ar-engine"); });
    Wait(1);
    Screenshot("foreign-ar");
}
