/*
 * Feeds scripted camera frames with target poses to the AR pages and checks where the car, its
 * hotspots and the warning end up. ScriptedArEngine stands in for the device: a test places a
 * frame in it, waits until the application has taken it, and reads back the camera state, the
 * active targets and the torch switches. SetUp registers the engine during launch and ends on
 * ArMain, so each test begins there before any frame was shown. The pose given in a frame is also
 * the expected place of the car.
 */
#include "Engine/Scene/Stage.h"
#include "Engine/World/WorldCamera.h"
#include "ModelScene/Hotspots/Hotspot.h"
#include "ModelScene/Hotspots/LevelHotspotManager.h"
#include "Shell/Camera/CameraHub.h"
#include "Shell/Pages/PageHandler.h"
#include "Support/Journey.h"
#include "Support/ScriptedArEngine.h"
#include "Support/Tour.h"

using Shell::PageName;
using testing::ElementsAre;
using testing::IsEmpty;
using Testing::ScriptedArEngine;

namespace {

const QString Warning = "detection-warning";
const QString Battery = "باتری";
const QString Cluster = "صفحه‌ی کیلومتر";
// In the car's own space and well away from its origin, so that a wrong rotation shows as well as
// a wrong shift.
const QVector3D BatteryPoint(-0.43f, 0.815f, -1.45f);

// Both points are in the car's space. The pose takes points of the car into the camera's view, as
// a view matrix does.
Tracking::Pose Looking(QVector3D eye, QVector3D at)
{
    Tracking::Pose pose;
    pose.lookAt(eye, at, {0, 1, 0});
    return pose;
}

const std::pair EngineBay(QString("engine"), Looking({0.1f, 2, -3}, {-0.2f, 0.8f, -1.5f}));
const std::pair Dashboard(QString("dashboard"), Looking({0, 1.2f, 0.45f}, {-0.3f, 0.85f, -0.4f}));

/// The shipped scenes in front of a scripted camera.
class ArMode : public Journey {
protected:
    void SetUp() override
    {
        LaunchToMenu([&](Engine::Container& scope) { scope.RegisterInstance<Device::IArEngine>(engine); });
        Tap("arTab");
        Tap("cameraAccept");
        Tap("permissionAllow");
        WaitForPage(PageName::ArMain);
    }

    Device::ArFrame Frame(const std::map<QString, Tracking::Pose>& poses) const
    {
        Device::ArFrame frame{QImage(lens.size, QImage::Format_RGB32), lens, {}};
        frame.picture.fill(Qt::gray);
        // Frames refer to targets by the engine's keys, so the name is looked up backwards;
        // targets must already hold it.
        for (const auto& [name, pose] : poses)
            frame.poses[engine->targets.key(name)] = pose;
        return frame;
    }

    void Show(const std::map<QString, Tracking::Pose>& poses)
    {
        engine->frame = Frame(poses);
        // The application empties the frame when it takes it, so callers can check the outcome
        // right after Show.
        WaitFor("the frame to be taken", [&] { return !engine->frame; });
    }

    void Turn()
    {
        const QSizeF before = Engine::Stage::Current().Size();
        const PageName page = OpenPage().value();
        TurnDevice();
        // The page is open before the turn too, so WaitForPage alone could pass too early.
        WaitFor("the turn", [&] { return Engine::Stage::Current().Size() != before; });
        WaitForPage(page);
    }

    void OpenHotspot(const QString& title, PageName page)
    {
        Testing::Tour(*this).OpenHotspot(title);
        WaitForPage(page);
    }

    void OpenBattery()
    {
        Show({EngineBay});
        OpenHotspot(Battery, PageName::ArContent);
    }

    QList<ModelScene::Hotspot*> Hotspots() const
    {
        return Resolve<ModelScene::LevelHotspotManager>()->CurrentHotspots();
    }

    /// The clip camera belongs to the car, so the outermost object above it short of the world is the car's root.
    const QQuick3DNode& Car() const
    {
        const QQuick3DNode* world = Resolve<Shell::CameraHub>()->MainCamera()->parentNode();
        const QQuick3DNode* node = Resolve<Shell::CameraHub>()->UiCamera();
        // The main camera's parent is where the climb stops, so the clip camera must lie below
        // that same node.
        while (node->parentNode() != world)
            node = node->parentNode();
        return *node;
    }

    // Compares one point mapped by the car's transform and by the pose. An empty pose is the
    // identity, so IsCarAt({}) asks whether the car stands unmoved.
    bool IsCarAt(const Tracking::Pose& pose) const
    {
        return Car().mapPositionToScene(BatteryPoint).distanceToPoint(pose.map(BatteryPoint)) < 1e-4;
    }

    // Shared with the application, so the test can still read it after Quit.
    std::shared_ptr<ScriptedArEngine> engine = std::make_shared<ScriptedArEngine>();
    // The principal point is the middle, counted from pixel centres: (480 - 1) / 2 = 239.5.
    Tracking::Lens lens{{480, 640}, {500, 500}, {239.5, 319.5}};
};

TEST_F(ArMode, HotspotsLandOnTheirPixelsOfTheCroppedPicture)
{
    const auto centred = [](QSize size) {
        return Tracking::Lens{size, {500, 500}, {(size.width() - 1) / 2.0, (size.height() - 1) / 2.0}};
    };
    // Unequal focal lengths, a principal point off the middle and distortion, so that each
    // correction below makes a difference.
    const Tracking::Lens calibrated{{480, 640}, {500, 508}, {262, 306}, {-0.12, 0.01, 0.001, -0.002, 0}};
    // One round in each orientation; the second Turn brings back the first.
    for (int turn = 0; turn < 2; ++turn) {
        for (const Tracking::Lens& given :
             {centred({480, 640}), centred({1280, 720}), centred({200, 900}), calibrated}) {
            lens = given;
            Show({EngineBay});
            WaitFor("the map", [&] { return !Hotspots().isEmpty(); });

            // The picture is shown undistorted, its principal point in the middle and its pixels made square.
            const Tracking::Lens shown = lens.WithoutDistortion();
            const QSizeF screen = Engine::Stage::Current().Size();
            const QPointF axis = shown.principalPoint + QPointF(0.5, 0.5);
            // The largest area around the axis that fits into the picture. An axis at x = 262.5 in
            // a width of 480 leaves 2 * 217.5 = 435.
            const QSizeF room(2 * std::min(axis.x(), lens.size.width() - axis.x()),
                              2 * std::min(axis.y(), lens.size.height() - axis.y()));
            // The larger scale fills the screen and crops the other direction. For a centred
            // 480x640 picture with focal length 500 on a 400x800 screen, the two are about 417 and
            // 625; 625 wins, and 400 of the 600 units of width remain visible.
            const double focalLength = std::max(screen.width() * shown.focalLength.x() / room.width(),
                                                screen.height() * shown.focalLength.y() / room.height());
            for (const ModelScene::Hotspot* hotspot : Hotspots()) {
                // The expected place comes from the position on the car and the pose, the actual
                // one below from where the application has put the hotspot in the world.
                const QPointF inPicture = shown.Project(EngineBay.second.map(hotspot->World().position()));
                const QPointF fromAxis = inPicture - shown.principalPoint;
                // Dividing by each direction's own focal length makes the pixels square, so one
                // focal length serves both.
                const QPointF expected =
                    QRectF({}, screen).center() +
                    QPointF(fromAxis.x() / shown.focalLength.x(), fromAxis.y() / shown.focalLength.y()) * focalLength;
                const QVector3D place = Engine::WorldCamera::Main()->WorldToScreen(hotspot->World().scenePosition());
                EXPECT_LT(QLineF(Engine::Stage::Current().Flipped(place.toPointF()), expected).length(), 0.5);
            }
        }
        Turn();
    }
}

TEST_F(ArMode, TheMapClosesAndTheWarningReturnsOnlyWithTheLastTarget)
{
    EXPECT_TRUE(IsShown(Warning));
    Show({Dashboard});
    WaitFor("the warning to go", [&] { return !IsShown(Warning); });
    Show({Dashboard, EngineBay});
    Find(Battery);
    // With both targets in view the car follows the engine bay, although the dashboard was found
    // first.
    EXPECT_TRUE(IsCarAt(EngineBay.second));

    // Losing one of two targets must change nothing; only the empty frame below closes the map.
    Show({EngineBay});
    EXPECT_FALSE(IsShown(Warning));
    EXPECT_FALSE(Hotspots().isEmpty());

    Show({});
    EXPECT_TRUE(IsShown(Warning));
    EXPECT_FALSE(IsShown(Battery));
    EXPECT_TRUE(IsCarAt({}));
}

TEST_F(ArMode, AContentPageFreezesTheOtherTargetsAndTakesTheCarForItsAnimation)
{
    Turn();
    OpenBattery();
    // Only the target whose hotspot was opened is still looked for.
    EXPECT_THAT(engine->active, ElementsAre("engine"));
    EXPECT_TRUE(IsCarAt(EngineBay.second));

    Tap("next");
    WaitFor("the animation", [&] { return !Resolve<Shell::CameraHub>()->IsMainCameraActive(); });
    // While the animation has the car, a frame with a pose must not move it.
    Show({EngineBay});
    EXPECT_TRUE(IsCarAt({}));

    Back();
    WaitForPage(PageName::ArMain);
    EXPECT_THAT(engine->active, ElementsAre("dashboard", "engine"));
    // No frame was shown since Back, so the pose comes from one already taken.
    EXPECT_TRUE(IsCarAt(EngineBay.second));
    Find(Battery);
}

TEST_F(ArMode, TheWarningGoesWhenATargetLostBehindAContentPageReturnsAtOnce)
{
    OpenBattery();
    Show({});
    Back();
    WaitFor("the warning", [&] { return IsShown(Warning); });
    Show({EngineBay});
    Find(Battery);
    EXPECT_FALSE(IsShown(Warning));

    // Again, with the camera still on it, so that it is found in the first frame in which the page looks for it.
    OpenHotspot(Battery, PageName::ArContent);
    Show({});
    Back();
    // The condition refills the frame whenever it was taken, so the target is there from the
    // page's first look.
    WaitFor("the target", [&] {
        if (!engine->frame)
            engine->frame = Frame({EngineBay});
        return IsShown(Battery);
    });
    // Gives a late warning time to appear; checked at once, its absence would prove little.
    WaitFrames(10);
    EXPECT_FALSE(IsShown(Warning));
}

TEST_F(ArMode, ATargetFoundAgainLeavesTheReaderOnTheContentPage)
{
    OpenBattery();
    Turn();
    // The target is lost and found while the reader is on the page, which must stay open.
    Show({});
    Show({EngineBay});
    WaitFrames(10);
    EXPECT_EQ(OpenPage(), PageName::ArContent);

    Back();
    Find("torch");
    Find(Battery);
    EXPECT_FALSE(IsShown(Warning));
    // The second Back reaches the menu, so finding the target again has added no page to the way
    // back.
    Back();
    WaitForPage(PageName::MainMenu);
}

TEST_F(ArMode, TheDashboardDisplayOpensWithoutLeavingTheScene)
{
    Show({Dashboard});
    OpenHotspot(Cluster, PageName::DashboardDisplay);
    // The camera runs on behind this page, unlike after leaving for the menu.
    EXPECT_EQ(engine->camera.state, Device::ICameraDevice::State::Running);
    Back();
    WaitForPage(PageName::ArMain);
    Find(Cluster);
}

TEST_F(ArMode, PagesAskedForTogetherOpenInTurnEachWithItsScene)
{
    Back();
    WaitForPage(PageName::MainMenu);
    const auto pages = Resolve<Shell::PageHandler>();
    // Neither call is waited for, so the second request comes while the first may still be under
    // way.
    const auto ar = pages->OpenAsync(PageName::ArMain);
    const auto car = pages->OpenAsync(PageName::SimulationMain);
    WaitFor("both pages", [&] { return ar.IsDone() && car.IsDone() && OpenPage(); });
    const PageName last = OpenPage().value();
    // Which page ends up on top is left open; what counts is that its own scene is loaded.
    EXPECT_TRUE(last == PageName::ArMain ? IsLoaded(Shell::SceneName::ContentAr) : IsLoaded(Shell::SceneName::Content));
    EXPECT_EQ(log.Count("Scene transition already in progress."), 0);

    Back();
    // Back must reach the other page, which shows that both were opened, and its scene must be
    // loaded again.
    WaitFor("the other page", [&] { return OpenPage() && OpenPage() != last; });
    EXPECT_TRUE(OpenPage() == PageName::ArMain ? IsLoaded(Shell::SceneName::ContentAr)
                                               : IsLoaded(Shell::SceneName::Content));
}

TEST_F(ArMode, WithoutATorchTheNoticeGoesAndTheToggleShowsOff)
{
    engine->camera.hasTorch = false;
    Tap("torch");
    Find("no-torch");
    Screenshot("ar-no-torch");
    // Long enough for the notice to go by itself, with no tap to close it.
    Wait(4);
    EXPECT_FALSE(IsShown("no-torch"));
    EXPECT_FALSE(Find("torch").property("isOn").toBool());

    // The next tap tries again.
    Tap("torch");
    Find("no-torch");
}

TEST_F(ArMode, LeavingReleasesCameraAndTargetsButTheTorchStaysChosenUntilTheEnd)
{
    // Three taps switch on, off and on again, so the torch is on when the page is left.
    Tap("torch");
    Tap("torch");
    Tap("torch");
    Back();
    WaitForPage(PageName::MainMenu);
    EXPECT_EQ(engine->camera.state, Device::ICameraDevice::State::Off);
    EXPECT_THAT(engine->targets, IsEmpty());

    Tap("arTab");
    EXPECT_TRUE(Find("torch").property("isOn").toBool());
    // Still three entries: neither leaving nor returning has switched the torch. Only Quit adds
    // the final false.
    EXPECT_THAT(engine->camera.torch, ElementsAre(true, false, true));
    Quit();
    EXPECT_THAT(engine->camera.torch, ElementsAre(true, false, true, false));
}

} // namespace
