// Opens the 3D simulation of the shipped pack and measures its label layer.

#include "../Timing.h"
#include "App/Application.h"
#include "Engine/World/CameraRig.h"
#include "ModelScene/Hotspots/Hotspot.h"
#include "ModelScene/Hotspots/LevelHotspotManager.h"
#include "ModelScene/Labels/DynamicUIManager.h"
#include "ModelScene/Labels/HotspotLabelButtonView.h"
#include "ModelScene/Labels/LayoutConfiguration.h"
#include "Support/Driver.h"
#include "Support/LogSpy.h"

#include <QGuiApplication>
#include <QTest>

#include <iostream>
#include <random>

using namespace ModelScene;

namespace {

constexpr double FrameSeconds = 1.0 / 60;
/// One orbit takes six seconds.
constexpr int OrbitFrames = 360;

double Percentile(std::vector<double> values, int percent)
{
    std::ranges::sort(values);
    return values.at(values.size() * percent / 100);
}

void Print(const char* key, double value)
{
    std::cout << key << ' ' << value << std::endl;
}

class SimulationBench : Testing::Driver {
public:
    void Run()
    {
        LaunchToMenu();
        // Frames are drawn on a thread of their own; queued, the signal also wakes this one.
        QObject::connect(
            &Window(), &QQuickWindow::frameSwapped, &Window(), [this] { ++_drawnFrames; }, Qt::QueuedConnection);
        Wait(1);
        Print("open_simulation_ms", Milliseconds([this] { OpenSimulation(); }));
        _manager = Resolve<DynamicUiHolder>()->instance;

        Print("label_layout_ms", MeasureLayout());
        MeasureDrawnOrbits();
        Print("still_frames", CountStillFrames());
        Print("label_placed_percent", MeasurePlacedShare());
    }

private:
    /// Returns when the first labels are on the screen.
    void OpenSimulation()
    {
        Tap("simulationTab");
        WaitFor("labels", [] { return Engine::FindComponent<HotspotLabelButtonView>(); });
        Draw();
    }

    /// Clustering and solving, with the default settings, which suit a canvas of this size, and the map's own titles in
    /// the labels' font.
    double MeasureLayout() const
    {
        constexpr std::size_t Clusters = 40;
        constexpr QSize Canvas(1920, 1080);
        const QList<Hotspot*> hotspots = Resolve<LevelHotspotManager>()->CurrentHotspots();
        LayoutConfiguration config;
        config.labelTextTemplate = _manager->Ui().findChild<LayoutConfiguration*>()->labelTextTemplate;
        const HotspotClusterBuilder builder(config.clusterRadius);
        GridBasedLayoutSolver solver(config.SolverSettings(Canvas));

        std::mt19937 random(1);
        std::vector<double> times;
        while (times.size() < 200) {
            std::vector<VisibleHotspot> visible;
            while (builder.BuildClusters(visible).size() < Clusters) {
                const int id = int(visible.size());
                const Hotspot& like = *hotspots[id % hotspots.size()];
                visible.push_back({.id = id,
                                   .canvasPos = {double(random() % Canvas.width()), double(random() % Canvas.height())},
                                   .title = like.Title(),
                                   .preferredLineLength = like.PreferredLineLength(),
                                   .preferredDirection = like.PreferredDirection()});
            }
            times.push_back(Milliseconds([&] { solver.Solve(builder.BuildClusters(visible), {}); }));
        }
        return Percentile(times, 50);
    }

    /// Orbits with and without the layer take turns, so that a busy spell of the machine hits both.
    void MeasureDrawnOrbits()
    {
        std::vector<double> logic;
        double withLabels = 0;
        double withoutLabels = 0;
        for (int round = 0; round < 2; ++round) {
            _manager->HideOverview();
            Orbit([&] { withoutLabels += Milliseconds([&] { StepFrame(), Draw(); }); });
            _manager->ShowOverview();
            Orbit([&] {
                logic.push_back(Milliseconds([&] { StepFrame(); }));
                withLabels += logic.back() + Milliseconds([&] { Draw(); });
            });
        }
        Print("orbit_logic_p99_ms", Percentile(logic, 99));
        Print("orbit_frame_ratio", withLabels / withoutLabels);
    }

    int CountStillFrames()
    {
        Wait(3);
        const int before = _drawnFrames;
        Wait(5);
        return _drawnFrames - before;
    }

    double MeasurePlacedShare()
    {
        std::size_t clusters = 0;
        std::size_t placed = 0;
        for (const char* tab : {"map-outside", "map-inside", "map-engine"}) {
            Tap(tab);
            Wait(2);
            Orbit([&] {
                StepFrame();
                Running().Loop().WaitForWorkers();
                // The layer draws only between updates.
                if (const LayoutState& state = _manager->State(); !state.IsUpdating()) {
                    clusters += state.CurrentClusters().size();
                    placed += state.Placements().size();
                }
            });
        }
        return 100.0 * double(placed) / double(clusters);
    }

    /// Takes the camera once through its horizontal range. `frame` has to step the loop.
    void Orbit(const std::function<void()>& frame)
    {
        Running().Loop().Pause();
        // A frame that is still under way would be taken for the next one, and so on through the orbit.
        QTest::qWait(500);
        Engine::OrbitAxis& axis = Engine::FindComponent<Engine::CameraBrain>()
                                      ->ActiveVirtualCamera()
                                      ->GetComponent<Engine::OrbitalFollow>()
                                      ->horizontalAxis;
        for (int step = 0; step < OrbitFrames; ++step) {
            axis.value = std::lerp(axis.min, axis.max, float(step) / OrbitFrames);
            frame();
        }
        Running().Loop().Run();
    }

    void StepFrame() { Running().Loop().Step(FrameSeconds); }

    void Draw()
    {
        const int before = _drawnFrames;
        Window().update();
        WaitFor("a drawn frame", [&] { return _drawnFrames > before; });
    }

    DynamicUIManager* _manager = nullptr;
    int _drawnFrames = 0;
};

} // namespace

int main(int argc, char** argv)
{
    // Qt's pause before each frame would otherwise be timed with it.
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    App::Application::Prepare();
    const QGuiApplication gui(argc, argv);
    const Testing::LogSpy log;
    Engine::Guarded([] { SimulationBench().Run(); });

    for (const QString& error : log.Errors())
        std::cerr << error.toStdString() << '\n';
    return log.Errors().isEmpty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
