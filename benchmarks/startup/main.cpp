/*
 * Times the start of the app from outside by running this same program as a child process, once to
 * open the menu and once to show a bare window for comparison. The first argument picks the role:
 * a child prints a line as soon as it is ready and exits, and the parent stops its clock at that
 * output. After these runs the parent launches the app in its own process and counts frames and
 * processor time while nothing is touched.
 */
#include "App/Application.h"
#include "Support/Driver.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QTimer>

#include <cstdio>
#include <ctime>

namespace {

constexpr int Runs = 7;
constexpr int StillMs = 5000;

/// Ends a measured child process at once: its parent's clock is running.
[[noreturn]] void Report()
{
    std::puts("ready");
    // _Exit does not flush buffers, so without this the parent could miss the line.
    std::fflush(stdout);
    std::_Exit(EXIT_SUCCESS);
}

[[noreturn]] void ShowEmptyWindow()
{
    QQuickWindow window;
    window.resize(App::Options().desktop.size);
    QObject::connect(&window, &QQuickWindow::frameSwapped, &window, Report);
    window.show();
    QGuiApplication::exec();
    std::_Exit(EXIT_FAILURE);
}

[[noreturn]] void OpenMenu(const QString& dataFolder)
{
    Testing::Driver driver;
    QDir(driver.options.desktop.dataFolder).removeRecursively();
    driver.options.desktop.dataFolder = dataFolder;
    driver.Launch();
    driver.WaitFor("the menu", [&] { return driver.OpenPage() == Shell::PageName::MainMenu; });
    Report();
}

/// From starting this program with `arguments` until it reports.
double Milliseconds(const QStringList& arguments)
{
    QProcess child;
    QElapsedTimer clock;
    clock.start();
    child.start(QCoreApplication::applicationFilePath(), arguments);
    // A child that exits without printing makes this return false, and its error output goes into
    // the message.
    if (!child.waitForReadyRead(120'000))
        throw Engine::Error("The measured process did not start: " + child.readAllStandardError());
    // Read before the child's end is awaited, so that its exit is not timed.
    const double elapsed = double(clock.nsecsElapsed()) / 1e6;
    child.waitForFinished();
    return elapsed;
}

double Median(std::vector<double> values)
{
    std::ranges::sort(values);
    // Seven runs give index 3, the middle one.
    return values[values.size() / 2];
}

void MeasureStart()
{
    const QTemporaryDir data;
    std::vector<double> app;
    std::vector<double> empty;
    for (int run = 0; run < Runs; ++run) {
        app.push_back(Milliseconds({"menu", data.path()}));
        empty.push_back(Milliseconds({"empty"}));
    }
    std::printf("startup_ms %.0f\nstartup_ratio %.2f\n", Median(app), Median(app) / Median(empty));
}

void MeasureRest()
{
    Testing::Driver driver;
    driver.LaunchToMenu();
    driver.Wait(1);

    int frames = 0;
    QEventLoop events;
    QObject::connect(&driver.Window(), &QQuickWindow::frameSwapped, &events, [&] { ++frames; });
    QTimer::singleShot(StillMs, Qt::PreciseTimer, &events, &QEventLoop::quit);
    // std::clock counts the processor time of the whole process, its threads together: 250 ms
    // within the 5 seconds print 5.0.
    const std::clock_t before = std::clock();
    events.exec();
    const double busyMs = 1000.0 * double(std::clock() - before) / CLOCKS_PER_SEC;
    std::printf("still_frames %d\nidle_cpu_percent %.1f\n", frames, 100 * busyMs / StillMs);
}

} // namespace

int main(int argc, char** argv)
try {
    App::Application::Prepare();
    const QGuiApplication gui(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.value(1) == "empty")
        ShowEmptyWindow();
    if (arguments.value(1) == "menu")
        OpenMenu(arguments.value(2));
    MeasureStart();
    MeasureRest();
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return EXIT_FAILURE;
}
