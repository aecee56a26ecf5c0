/*
 * Judges the car's rendering by its pixels and by rays through the scene. The first test opens
 * clips from the simulation page, stops them at chosen moments, and measures how much of the
 * picture is red paint, accent colour or changed. It also compares the car before and after each
 * clip, to see that the clip left nothing behind. The second test casts rays from several eyes to
 * named points of the car and compares what they meet with lists of what should be seen and
 * hidden.
 */
#include "Engine/Assets/AssetKinds.h"
#include "Engine/Timeline/Director.h"
#include "Engine/Ui/UiObject.h"
#include "Engine/World/Materials.h"
#include "Engine/World/WorldCamera.h"
#include "ModelScene/Labels/DynamicUIManager.h"
#include "Shell/Camera/CameraHub.h"
#include "Support/Journey.h"

#include <QJsonDocument>
#include <QQuickWindow>

namespace {

using Shell::PageName;

int Distance(QColor a, QColor b)
{
    // The sum over the three channels, from 0 for equal colours to 765 between black and white.
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

/// The share of a picture's pixels for which `holds(x, y)`.
double Share(const QImage& picture, const std::function<bool(int, int)>& holds)
{
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            count += holds(x, y);
    }
    return double(count) / (picture.width() * picture.height());
}

double ShareChanged(const QImage& a, const QImage& b)
{
    // The second picture is read at the first one's coordinates, so both must have the same size.
    // A change of 20 in each channel gives 60 and does not count yet.
    return Share(a, [&](int x, int y) { return Distance(a.pixel(x, y), b.pixel(x, y)) > 60; });
}

double ShareOfPaint(const QImage& picture)
{
    return Share(picture, [&](int x, int y) {
        const QColor colour = picture.pixel(x, y);
        // With red at 150, a green of 70 counts as paint and one of 80 does not. Blue plays no
        // part.
        return colour.red() > 110 && colour.red() > 2 * colour.green();
    });
}

/// The edge of a cut, the arrow and the marker all have the accent colour.
double ShareOfAccent(const QImage& picture)
{
    return Share(picture, [&](int x, int y) { return Distance(picture.pixel(x, y), QColor(0x35D0BA)) < 50; });
}

void OpenSimulation(Testing::Driver& app)
{
    app.LaunchToMenu();
    app.Tap("simulationTab");
    app.WaitForPage(PageName::SimulationMain);
    // The slots are gathered once, when the page is open. Smaller textures are not counted, so the
    // wait lasts until exactly nine slots hold one at least 512 wide.
    const auto textures = app.Window().contentItem()->findChildren<Engine::TextureSlot*>();
    app.WaitFor("the car's nine full textures", [&] {
        return std::ranges::count_if(
                   textures, [](auto* slot) { return slot->Texture() && slot->Texture()->size.width() >= 512; }) == 9;
    });
    app.Wait(1);
}

/// The simulation page without its labels, which may settle differently each time.
QImage CarView(Testing::Driver& app)
{
    QQuickItem& labels = Engine::FindComponent<ModelScene::DynamicUIManager>()->Ui();
    labels.setOpacity(0);
    // Brings the labels back when the function is left, after the picture has been taken.
    const Engine::Finally showLabels([&] { labels.setOpacity(1); });
    return app.Grab();
}

/// What the render player shows at a moment of its clip, which is paused there.
QImage ClipAt(Testing::Driver& app, double seconds, const QString& name)
{
    const QQuickItem& player = app.Find("render");
    auto& director = *Engine::FindComponent<Engine::Director>();
    // The clip must have begun before it is paused and moved, or its start could still come
    // afterwards and undo both.
    app.WaitFor("the clip to run", [&] { return director.Time() > 0; });
    director.Pause();
    director.SetTime(seconds);
    // A paused director does not move on by itself, so the new time is applied by hand, and a few
    // frames pass before the picture.
    director.Evaluate();
    app.WaitFrames(3);
    return app.Screenshot("render-" + name).copy(player.mapRectToScene(player.boundingRect()).toRect());
}

TEST_F(Journey, Render)
{
    OpenSimulation(*this);
    const auto cameras = Resolve<Shell::CameraHub>();
    // Leaves the clip and checks that the page is as it was: the main camera on, the other off,
    // and under 0.2% of the pixels changed. In a view of 360 by 640 that is at most 460 pixels.
    const auto leaveTo = [&](const QImage& map) {
        Back();
        WaitForPage(PageName::SimulationMain);
        EXPECT_TRUE(cameras->MainCamera()->IsActive());
        EXPECT_FALSE(cameras->UiCamera()->IsActive());
        WaitFor("the car as it was", [&] { return ShareChanged(map, CarView(*this)) < 0.002; });
    };

    const QImage outside = CarView(*this);
    Tap("درِ موتور");
    const QImage shut = ClipAt(*this, 0.1, "bonnet-shut");
    EXPECT_GT(ShareOfPaint(shut), 0.1);
    EXPECT_GT(ShareChanged(shut, ClipAt(*this, 4, "bonnet-open")), 0.03);
    EXPECT_FALSE(cameras->MainCamera()->IsActive());
    leaveTo(outside);

    Tap("map-engine");
    Wait(2);
    // The engine's view differs from the outside one, so it needs a picture of its own to compare
    // with later.
    const QImage engine = CarView(*this);
    Tap("باتری");
    EXPECT_GT(ShareOfAccent(ClipAt(*this, 0.5, "battery-marked")), 0.002);

    TurnDevice();
    Tap("next");
    const QImage whole = ClipAt(*this, 0.1, "battery-whole");
    const QImage cut = ClipAt(*this, 3.5, "battery-cut");
    // The middle half each way: for a picture of 400 by 200 it starts at 100, 50 and measures 200
    // by 100. It leaves out the surroundings, so that the shares speak of the battery.
    const QRect middle(cut.width() / 4, cut.height() / 4, cut.width() / 2, cut.height() / 2);
    // Whole, the battery fills the middle with paint and shows no accent. Cut, it loses paint and
    // gains the accent of the cut's edge.
    EXPECT_GT(ShareOfPaint(whole.copy(middle)), 0.7);
    EXPECT_EQ(ShareOfAccent(whole.copy(middle)), 0);
    EXPECT_LT(ShareOfPaint(cut.copy(middle)), 0.6);
    EXPECT_GT(ShareOfAccent(cut.copy(middle)), 0.003);
    // The engine's picture was taken before the turn, so the device has to be turned back before
    // the two are compared.
    TurnDevice();
    Wait(1);
    leaveTo(engine);
}

TEST_F(Journey, CarHidesItsFarSide)
{
    OpenSimulation(*this);
    const auto points = QJsonDocument::fromJson(Resolve<Engine::Assets>()->ReadFile("Car/points.json"));
    const auto at = [&](const QString& name) {
        const QJsonValue point = points[name];
        EXPECT_TRUE(point.isArray()) << name;
        return QVector3D(point[0].toDouble(), point[1].toDouble(), point[2].toDouble());
    };
    const auto expect = [&](QVector3D eye, const QString& seen, const QString& hidden) {
        for (const QString& name : (seen + ' ' + hidden).split(' ', Qt::SkipEmptyParts)) {
            const QVector3D way = at(name) - eye;
            // The ray ends at the point, so only what lies between the eye and the point can hide
            // it.
            const bool isSeen = !Engine::Raycast({eye, way.normalized()}, way.length());
            // Checks both ways: a name from the first list must be in sight, and one from the
            // second must be blocked.
            EXPECT_EQ(isSeen, seen.split(' ').contains(name)) << name << " from " << eye.x() << ", " << eye.z();
        }
    };

    // This eye and the next stand at opposite corners of the car. Most points are seen from one of
    // them alone, while the sunroof is seen from both.
    expect({-4, 2.2F, -5},
           "headlights fog-lights bonnet windscreen-wipers side-mirrors doors tyres sunroof tow-hook wheel",
           "fuel-cap rear-camera parking-sensors touchscreen");
    expect({4, 2.2F, 5}, "fuel-cap boot rear-camera parking-sensors sunroof",
           "headlights fog-lights tow-hook doors tyres wheel");
    expect(at("driver-eye"),
           "light-switch wiper-switch touchscreen climate air-vents hazard-button gear-lever parking-brake "
           "start-button glovebox rear-view-mirror window-switches seats steering-wheel instrument-cluster",
           "");

    // The rays meet the scene as it stands, so the engine's map is opened before its parts are
    // looked at from above.
    Tap("map-engine");
    Wait(1);
    expect({0, 2.5F, -3.3F},
           "oil-cap oil-dipstick coolant-tank brake-fluid washer-fluid battery fuse-box air-filter radiator "
           "drive-belt engine-cover",
           "");
}

} // namespace
