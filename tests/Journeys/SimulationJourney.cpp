/*
 * Drives the running application through the simulation pages by taps, drags and waits, and checks
 * the open page, the map, the labels and the camera on the way. Showroom wraps the test itself as
 * its driver and looks up the managers and the camera afresh at each call, so it stays usable when
 * the scene is loaded again. WaitForMap ends in Settle, so positions read after it belong to a
 * screen at rest. SteadyFrames and LongestDrawingGap pause the frame loop, step it by hand and set
 * it running again. The steps of a test build on each other: each starts from the page and camera
 * that the last one left.
 */
#include "App/Application.h"
#include "Content/Model/ContentHolder.h"
#include "Content/Model/ContentKinds.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Ui/Controls.h"
#include "Engine/World/CameraRig.h"
#include "Engine/World/WorldCamera.h"
#include "ModelScene/Hotspots/Hotspot3dView.h"
#include "ModelScene/Hotspots/LevelHotspotManager.h"
#include "ModelScene/Labels/DynamicUIManager.h"
#include "Shell/Pages/PageHandler.h"
#include "Support/Journey.h"

#include <QQuickWindow>
#include <QSignalSpy>
#include <QTimer>

using namespace ModelScene;
using Shell::PageName;

namespace {

/// What the simulation's journeys do and look at, on top of the driver.
class Showroom {
public:
    explicit Showroom(Testing::Driver& driver) : _driver(driver) {}

    void Enter()
    {
        _driver.Tap("simulationTab");
        WaitForMap("map-outside");
    }

    /// Waits until the page shows that map, the camera rests and the labels have stopped moving.
    void WaitForMap(const QString& holder)
    {
        _driver.WaitForPage(PageName::SimulationMain);
        _driver.WaitFor(holder, [&] {
            const Content::IHotspotContent* map = Hotspots().CurrentMap();
            // Labels are asked for as well, because callers go on to look up clusters, which a
            // current map without a layout would not give.
            return map && map->ContentID() == holder && !Labels().CurrentClusters().empty();
        });
        Settle();
    }

    // Returns after the first stretch of 15 frames without a frameSwapped signal. The spy is
    // cleared before each stretch, so earlier drawing does not count.
    void Settle()
    {
        QSignalSpy drawn(&_driver.Window(), &QQuickWindow::frameSwapped);
        _driver.WaitFor("a screen that draws nothing", [&] {
            drawn.clear();
            _driver.WaitFrames(15);
            return drawn.isEmpty();
        });
    }

    LevelHotspotManager& Hotspots() const { return *_driver.Resolve<LevelHotspotManager>(); }
    const LayoutState& Labels() const { return _driver.Resolve<DynamicUiHolder>()->instance->State(); }

    // Needs a loaded world whose active camera has the component, as nothing on the way is checked
    // for null.
    static Engine::OrbitalFollow& Orbit()
    {
        return *Engine::FindComponent<Engine::CameraBrain>()
                    ->ActiveVirtualCamera()
                    ->GetComponent<Engine::OrbitalFollow>();
    }

    QString TitleOf(const QString& holder) const
    {
        return _driver.Resolve<Engine::Assets>()->Get<Content::ContentHolderAsset>(holder)->ContentTitle();
    }

    /// The cluster that the holder's hotspot is in; none while it is out of sight.
    const HotspotButtonCluster* ClusterOf(const QString& holder) const
    {
        // Members carry titles and not holder IDs, so the comparison is by title. The result
        // points into the current layout: ask again once frames have run, as TapMergedLabelOf
        // does.
        for (const HotspotButtonCluster& cluster : Labels().CurrentClusters()) {
            if (std::ranges::count(cluster.members, TitleOf(holder), &VisibleHotspot::title))
                return &cluster;
        }
        return nullptr;
    }

    void TapLabel(const HotspotButtonCluster& cluster) { _driver.Tap("Label - " + cluster.GetStableKey()); }

    /// Zooms out until the holder's hotspot shares its label.
    void TapMergedLabelOf(const QString& holder)
    {
        // Starts close, at 100, and goes out in steps of 50, so it takes at most 18 steps to 1000.
        // Reaching 1000 also ends the loop if nothing has merged; the wait for the detail panel
        // then decides.
        Orbit().radialAxis = {.value = 100, .min = 100, .max = 1000};
        while (!(ClusterOf(holder) && ClusterOf(holder)->IsMerged()) && Orbit().radialAxis.value < 1000) {
            Orbit().radialAxis.value += 50;
            Settle();
        }
        // A failed ASSERT leaves only this method, before the null would be dereferenced; the
        // calling test carries on.
        ASSERT_TRUE(ClusterOf(holder));
        TapLabel(*ClusterOf(holder));
        _driver.WaitForPage(PageName::HotspotDetailPanel);
    }

    // The cast is to a reference, so an item that is no toggle throws instead of reading as off.
    bool IsTabOn(const QString& holder) const { return dynamic_cast<Engine::Toggle&>(_driver.Find(holder)).IsOn(); }

private:
    Testing::Driver& _driver;
};

/// Gives every frame the same length while it lives. A very long one, as on a busy machine, cancels a gesture's
/// momentum.
class SteadyFrames {
public:
    // Each step counts as 1/30 s, whatever time has really passed since the last. The steps come
    // from a QTimer, so they happen only while events are processed.
    explicit SteadyFrames(Engine::FrameLoop& loop) : _loop(loop)
    {
        loop.Pause();
        _timer.callOnTimeout([&loop] { loop.Step(1.0 / 30); });
        _timer.start(16);
    }
    ~SteadyFrames() { _loop.Run(); }

private:
    Engine::FrameLoop& _loop;
    QTimer _timer;
};

const QString PageTitle = "شبیه\u200cساز";

/// The most frames in a row in which the labels are not drawn while the camera turns, outside full layouts.
int LongestDrawingGap(Engine::FrameLoop& loop, const LayoutState& labels)
{
    int longest = 0;
    int gap = 0;
    // True at first, so that an update already under way on entry is not counted.
    bool isFullLayout = true;
    loop.Pause();
    for (int frame = 0; frame < 180; ++frame) {
        // Read only between updates, so the answer holds for the whole of the update that follows.
        if (!labels.IsUpdating())
            isFullLayout = labels.NeedsFullRecalculation();
        // 180 steps of -2 add up to -360, one full turn.
        Showroom::Orbit().horizontalAxis.value -= 2;
        loop.WaitForWorkers();
        loop.Step(1.0 / 60);
        // Two updating frames in a row outside a full layout give a gap of 2; the first frame
        // without an update sets it back to 0.
        gap = labels.IsUpdating() && !isFullLayout ? gap + 1 : 0;
        longest = std::max(longest, gap);
    }
    loop.Run();
    return longest;
}

} // namespace

TEST_F(Journey, Simulation)
{
    LaunchToMenu();
    Showroom room(*this);
    room.Enter();
    Screenshot("simulation-outside");
    EXPECT_TRUE(IsShown(PageTitle));
    EXPECT_FALSE(room.ClusterOf("roof-rails")) << "unpublished";
    EXPECT_FALSE(room.ClusterOf("fuel-cap")) << "behind the body";
    EXPECT_LE(LongestDrawingGap(Running().Loop(), room.Labels()), 1);
    // Takes back the 360 that the measurement turned, so that start holds the axes the page opened
    // with. The second visit is compared with them exactly.
    Showroom::Orbit().horizontalAxis.value += 360;
    room.Settle();

    const Engine::OrbitAxes start = Showroom::Orbit().Axes();
    {
        // A short drag that stays on a label turns the car and opens nothing.
        const SteadyFrames steady(Running().Loop());
        const QPoint onLabel = CenterOf(Find(room.TitleOf("headlights")));
        Drag(onLabel + QPoint(15, 0), onLabel - QPoint(15, 0));
        // Zooming in lowers the radial value, just as TapMergedLabelOf zooms out by raising it.
        Wheel(onLabel, 1);
        // Settles while the frames are still steady, so the momentum has run out before the loop
        // takes over again.
        room.Settle();
    }
    // An ASSERT, since on any other page the following steps would tap the wrong things.
    ASSERT_EQ(OpenPage(), PageName::SimulationMain);
    EXPECT_LT(Showroom::Orbit().horizontalAxis.value, start.horizontal.value);
    EXPECT_LT(Showroom::Orbit().radialAxis.value, start.radial.value);

    // Gestures on a content page leave the camera alone, and the view is as it was afterwards.
    const Engine::OrbitAxes turned = Showroom::Orbit().Axes();
    Tap(room.TitleOf("headlights"));
    WaitForPage(PageName::SimulationContent);
    Find("item");
    Screenshot("simulation-content");
    Drag({100, 300}, {300, 300});
    Back();
    room.WaitForMap("map-outside");
    EXPECT_EQ(Showroom::Orbit().Axes(), turned);

    Tap(room.TitleOf("map-wheel"));
    room.WaitForMap("map-wheel");
    Screenshot("simulation-wheel");
    // A nested map shows its own title and no tabs; map-inside stands for the tabs here.
    EXPECT_TRUE(IsShown(room.TitleOf("map-wheel")));
    EXPECT_FALSE(IsShown("map-inside"));
    // This hotspot is an object in the world, so the tap goes to its projected position, 0.1
    // lower. Flipped turns the camera's screen point into the coordinates that taps use.
    const QVector3D pin = Engine::FindComponent<Hotspot3dView>()->World().scenePosition() - QVector3D(0, 0.1F, 0);
    Tap(Engine::Stage::Current().Flipped(Engine::WorldCamera::Main()->WorldToScreen(pin).toPointF()).toPoint());
    WaitForPage(PageName::SimulationContent);
    Find(room.TitleOf("jack-point"));
    Back();
    room.WaitForMap("map-wheel");
    Tap("back");
    room.WaitForMap("map-outside");
    EXPECT_TRUE(IsShown(PageTitle));

    Tap("map-inside");
    room.WaitForMap("map-inside");
    Screenshot("simulation-inside");
    Tap(room.TitleOf("map-steering"));
    room.WaitForMap("map-steering");
    Screenshot("simulation-steering");
    Back();
    room.WaitForMap("map-inside");

    Tap("map-engine");
    room.WaitForMap("map-engine");
    Screenshot("simulation-engine");
    EXPECT_TRUE(room.ClusterOf("oil-cap")) << "the bonnet is open";
    TurnDevice();
    room.WaitForMap("map-engine");
    Screenshot("simulation-landscape");
    EXPECT_TRUE(room.IsTabOn("map-engine"));
    TurnDevice();
    // The tabs were opened in the order outside, inside, engine, so Back passes them in reverse.
    // The steering map was already left and does not come up again.
    for (const QString tab : {"map-inside", "map-outside"}) {
        Back();
        room.WaitForMap(tab);
        EXPECT_TRUE(room.IsTabOn(tab));
    }

    Back();
    WaitForPage(PageName::MainMenu);
    EXPECT_FALSE(IsLoaded(Shell::SceneName::Content));
    room.Enter();
    // The scene was unloaded in between, so the view must be the opening one and not the dragged
    // one.
    EXPECT_EQ(Showroom::Orbit().Axes(), start);
    Tap(room.TitleOf("headlights"));
    WaitForPage(PageName::SimulationContent);
}

TEST_F(Journey, SimulationMergedLabel)
{
    LaunchToMenu();
    Showroom room(*this);
    room.Enter();
    room.TapMergedLabelOf("doors");
    Screenshot("simulation-merged");
    Tap(room.TitleOf("doors"));
    WaitForPage(PageName::SimulationContent);
    // Back leads from the content to the panel it was chosen in, and only the next Back to the
    // map.
    Back();
    WaitForPage(PageName::HotspotDetailPanel);
    Back();
    room.WaitForMap("map-outside");

    // The nested map arrives while the simulation page is closed.
    room.TapMergedLabelOf("map-wheel");
    Tap(room.TitleOf("map-wheel"));
    room.WaitForMap("map-wheel");
    EXPECT_TRUE(IsShown(room.TitleOf("map-wheel")));
    EXPECT_FALSE(IsShown("map-inside"));
    // Here one Back is enough: it skips the panel through which the nested map was chosen.
    Back();
    room.WaitForMap("map-outside");
}

TEST_F(Journey, SimulationLeftWithoutBack)
{
    LaunchToMenu();
    Showroom room(*this);
    room.Enter();
    Tap("map-engine");
    room.WaitForMap("map-engine");

    Tap("search");
    WaitForPage(PageName::SimulationSearch);
    Back();
    room.WaitForMap("map-engine");

    // As the chatbot hand-off does.
    Resolve<Shell::PageHandler>()->Open(PageName::MainMenu);
    WaitForPage(PageName::MainMenu);
    room.Enter();
    // The engine tab was open on leaving, yet a new visit must start on the outside map.
    EXPECT_TRUE(room.IsTabOn("map-outside"));
    EXPECT_FALSE(room.IsTabOn("map-engine"));
}
