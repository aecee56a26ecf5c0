/*
 * Prints the peak resident memory of the app after one visit to each page of the tour, then the
 * growth in percent between trip 5 and trip 50 over the same two pages. The peak is read before
 * the trips, which could raise it.
 */
#include "App/Application.h"
#include "Support/Tour.h"

#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>

#include <cstdio>

using Shell::PageName;

namespace {

constexpr int SettledTrip = 5;
constexpr int LastTrip = 50;

/// A figure of this process, such as "VmRSS". The web view's own processes are not counted.
double Megabytes(const QString& figure)
{
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    return QRegularExpression(figure + R"(:\s*(\d+))").match(status.readAll()).captured(1).toDouble() / 1024;
}

void Visit(Testing::Driver& app, PageName page)
{
    Testing::Tour tour(app);
    tour.GoTo(page);
    app.Wait(1);
    tour.ReturnToMenu();
}

} // namespace

int main(int argc, char** argv)
{
    App::Application::Prepare();
    const QGuiApplication gui(argc, argv);
    Testing::Driver app;
    app.LaunchToMenu();
    for (const PageName page : Testing::Tour::Pages())
        Visit(app, page);
    std::printf("peak_rss_mb %.0f\n", Megabytes("VmHWM"));

    double settled = 0;
    for (int trip = 1; trip <= LastTrip; ++trip) {
        Visit(app, PageName::SimulationMain);
        Visit(app, PageName::ArMain);
        // Growth counts from here: 400 MB now and 420 MB after the last trip print 5.0.
        if (trip == SettledTrip)
            settled = Megabytes("VmRSS");
    }
    std::printf("rss_growth_percent %.1f\n", 100 * (Megabytes("VmRSS") / settled - 1));
}
