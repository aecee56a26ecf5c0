#include "Content/Model/ContentKinds.h"
#include "ModelScene/Hotspots/LevelHotspotManager.h"
#include "Support/Journey.h"

#include <QDir>
#include <QTemporaryDir>

#include <filesystem>

using Shell::PageName;

namespace {

QString ForeignPack(const App::Options& options)
{
    return QDir::cleanPath(options.pack + "/../another-car/build/pack");
}

void EnterAr(Testing::Driver& app)
{
    app.Tap("arTab");
    app.Tap("cameraAccept");
    app.Tap("permissionAllow");
    app.WaitForPage(PageName::ArMain);
}

bool Shows(Testing::Driver& app, const QString& holder)
{
    const Content::IHotspotContent* map = app.Resolve<ModelScene::LevelHotspotManager>()->CurrentMap();
    return map && map->ContentID() == holder;
}

} // namespace

// The pack of another car, built as the project's only pack from models that another program made: its own tabs,
// labels and target, and footage rendered from its models.
TEST_F(Journey, ForeignPack)
{
    options.pack = ForeignPack(options);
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

    EnterAr(*this);
    // A pack that says nothing of where to hold the camera gets words that fit any car.
    EXPECT_TRUE(IsShown("دوربین را رو به بخشی از خودرو بگیرید "
                        "که این راهنما می‌شناسد و کمی ثابت نگه دارید."));
    WaitFor("the engine, recognised in the footage", [&] { return Shows(*this, "ar-engine"); });
    Wait(1);
    Screenshot("foreign-ar");
}

// With neither a camera nor footage, the AR page says so and can be left.
TEST_F(Journey, ForeignPackWithoutFootage)
{
    if (!QDir("/dev").entryList({"video*"}, QDir::System).isEmpty())
        GTEST_SKIP() << "This machine has a camera.";
    const QTemporaryDir pack;
    std::filesystem::copy(ForeignPack(options).toStdString(), pack.path().toStdString(),
                          std::filesystem::copy_options::recursive);
    // As a pack without Targets/sample.json is built.
    ASSERT_TRUE(QFile::remove(pack.filePath("Targets/sample.webm")));
    QFile list(pack.filePath("checksums.txt"));
    ASSERT_TRUE(list.open(QIODevice::ReadWrite));
    QStringList lines = QString::fromUtf8(list.readAll()).split('\n');
    lines.removeIf([](const QString& line) { return line.endsWith("Targets/sample.webm"); });
    list.resize(0);
    list.write(lines.join('\n').toUtf8());
    list.close();
    options.pack = pack.path();
    LaunchToMenu();
    EnterAr(*this);
    Find("نه دوربینی هست و نه فیلم نمونه‌ای");
    EXPECT_FALSE(IsShown("sample-footage"));
    Wait(1);
    Screenshot("foreign-ar-without-footage");
    Back();
    WaitForPage(PageName::MainMenu);
}
