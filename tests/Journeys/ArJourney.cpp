#include "Device/Ar/IArEngine.h"
#include "Engine/Scene/Stage.h"
#include "Engine/World/WorldCamera.h"
#include "ModelScene/Hotspots/Hotspot.h"
#include "ModelScene/Hotspots/LevelHotspotManager.h"
#include "ModelScene/Level/LevelController.h"
#include "Support/Journey.h"

#include <QDir>
#include <QTemporaryDir>

using CameraState = Device::ICameraDevice::State;
using Shell::PageName;

namespace {

const QString Warning = "detection-warning";
const QString Battery = "باتری";
const QString OilCap = "درپوش روغن موتور";
const QString Touchscreen = "نمایشگر لمسی";

/// Where the hotspot with this title is on the screen; none while its map is closed.
std::optional<QPoint> PlaceOf(Testing::Driver& app, const QString& title)
{
    for (const ModelScene::Hotspot* hotspot : app.Resolve<ModelScene::LevelHotspotManager>()->CurrentHotspots()) {
        if (hotspot->Title() == title) {
            const QVector3D point = Engine::WorldCamera::Main()->WorldToScreen(hotspot->World().scenePosition());
            return Engine::Stage::Current().Flipped(point.toPointF()).toPoint();
        }
    }
    return {};
}

/// The share of yellow in a ring around a point, which leaves out the hotspot's own dot.
double YellowAround(const QImage& screen, QPoint centre)
{
    constexpr int Samples = 24;
    int yellow = 0;
    for (int i = 0; i < Samples; ++i) {
        const QColor colour = screen.pixelColor(centre + QLineF::fromPolar(12, i * 360.0 / Samples).p2().toPoint());
        yellow += colour.hue() > 40 && colour.hue() < 70 && colour.saturation() > 120;
    }
    return double(yellow) / Samples;
}

/// The lens of the footage that the build renders through one, as a calibration at twice that footage's size writes it.
constexpr char Calibration[] = R"(%YAML:1.0
---
image_width: 960
image_height: 1280
camera_matrix: !!opencv-matrix
   rows: 3
   cols: 3
   dt: d
   data: [ 1004.6, 0., 519.5, 0., 1019.6, 663.5, 0., 0., 1. ]
distortion_coefficients: !!opencv-matrix
   rows: 5
   cols: 1
   dt: d
   data: [ -0.12, 0., 0., 0., 0. ]
avg_reprojection_error: 0.27
)";

bool IsOnOilCap(Testing::Driver& app)
{
    const auto place = PlaceOf(app, OilCap);
    return place && app.IsShown(OilCap) && YellowAround(app.Grab(), *place) > 0.4;
}

void EnterWithPermission(Testing::Driver& app)
{
    app.Tap("arTab");
    app.Tap("cameraAccept");
    app.Tap("permissionAllow");
    app.WaitForPage(PageName::ArMain);
}

} // namespace

TEST_F(Journey, Ar)
{
    const bool hasCamera = !QDir("/dev").entryList({"video*"}, QDir::System).isEmpty();
    if (hasCamera)
        options.desktop.camera = options.pack + "/Targets/sample.webm";
    LaunchToMenu();
    Tap("arTab");
    Tap("cameraAccept");
    Tap("permissionDeny");
    Tap("cameraClose");
    Tap("arTab");
    Tap("cameraAccept");
    Tap("permissionDenyForGood");
    Tap("cameraClose");
    const Device::ICameraDevice& camera = Resolve<Device::IArEngine>()->CameraDevice();
    EXPECT_EQ(OpenPage(), PageName::MainMenu);
    EXPECT_EQ(camera.CurrentState(), CameraState::Off);

    Tap("arTab");
    Tap("cameraSettings");
    Tap("cameraSwitch");
    Tap("settingsBack");
    WaitForPage(PageName::ArMain);
    EXPECT_TRUE(IsShown(Warning));
    // The pack's own words say where to hold the camera.
    EXPECT_TRUE(IsShown("دوربین را رو به محفظه‌ی موتور یا داشبورد "
                        "بگیرید و کمی ثابت نگه دارید."));
    EXPECT_EQ(IsShown("sample-footage"), !hasCamera);
    Wait(0.8);
    Screenshot("ar-searching");

    // The footage runs on meanwhile, and on a slow machine each step may have to wait for its next round.
    WaitFor("the hotspot on the yellow oil cap", [&] { return IsOnOilCap(*this); });
    EXPECT_FALSE(IsShown(Warning));
    Wait(1.5);
    Screenshot("ar-engine");

    WaitFor("the battery's page", [&] {
        if (OpenPage() == PageName::ArMain && IsShown(Battery))
            Tap(Battery);
        return OpenPage() == PageName::ArContent;
    });
    Find("render");
    Wait(0.5);
    Screenshot("ar-content");
    // Turned, it is the same page: the map stays hidden behind it, and the battery is shown as before.
    const auto* hotspots = Engine::FindComponent<ModelScene::LevelHotspotManager>();
    for (const char* turned : {"ar-content-turned", "ar-content-turned-back"}) {
        TurnDevice();
        Find("render");
        Wait(0.5);
        Screenshot(turned);
        EXPECT_EQ(OpenPage(), PageName::ArContent);
        EXPECT_FALSE(hotspots->CurrentLevel()->IsActive()) << turned;
    }
    Back();
    WaitForPage(PageName::ArMain);
    Find(Battery);

    Find(Warning);
    EXPECT_FALSE(IsShown(Battery));
    Find(Touchscreen);
    EXPECT_FALSE(IsShown(Warning));
    Wait(1.5);
    Screenshot("ar-dashboard");

    Back();
    WaitForPage(PageName::MainMenu);
    EXPECT_EQ(camera.CurrentState(), CameraState::Off);
    Tap("arTab");
    WaitForPage(PageName::ArMain);
    Find(Warning);
    Find(Battery);
    EXPECT_FALSE(IsShown(Warning));
}

TEST_F(Journey, ArThroughACalibratedLens)
{
    const QTemporaryDir folder;
    QFile calibration(folder.filePath("camera.yml"));
    ASSERT_TRUE(calibration.open(QIODevice::WriteOnly));
    calibration.write(Calibration);
    calibration.close();
    options.desktop.camera = QDir(options.pack).filePath("../tracking/lens.webm");
    options.desktop.cameraLens = calibration.fileName();
    LaunchToMenu();
    EnterWithPermission(*this);

    // The picture is shown undistorted, and the labels sit on their parts in it.
    WaitFor("the hotspot on the yellow oil cap", [&] { return IsOnOilCap(*this); });
    EXPECT_FALSE(IsShown(Warning));
    Wait(1);
    Screenshot("ar-lens");
}

TEST_F(Journey, ArWithUnusableCamera)
{
    options.desktop.size = {360, 640};
    options.desktop.camera = "/dev/no-such-camera";
    options.desktop.cameraLens = "/dev/no-such-lens.yml";
    LaunchToMenu();
    EXPECT_EQ(log.Take("Camera lens /dev/no-such-lens.yml: no such file; a field of view of 65° is assumed instead"),
              1);
    EnterWithPermission(*this);
    Find("دوربین در دسترس نیست");
    EXPECT_EQ(log.Take("Camera '/dev/no-such-camera' cannot be used"), 1);
    Screenshot("ar-no-camera");
    Back();
    WaitForPage(PageName::MainMenu);
}
