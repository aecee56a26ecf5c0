/*
 * Runs the app from reading the options to the event loop, and turns any standard exception on the
 * way into a logged message and a failing exit code.
 */
#include "App/Application.h"
#include "Device/Desktop/ConsoleLog.h"
#include "Device/Desktop/DesktopCamera.h"

#include <QGuiApplication>

#include <cstdio>

namespace {

/// Read without a display, so that `--help` and mistakes need none.
App::Options ReadOptions(int argc, char** argv)
{
    // Qt allows one application object at a time; this one is gone on return, before `main`
    // creates the `QGuiApplication`.
    const QCoreApplication core(argc, argv);
    return App::Options::Parse(QCoreApplication::arguments());
}

} // namespace

int main(int argc, char** argv)
{
    const Device::ConsoleLog log;
    try {
        const App::Options options = ReadOptions(argc, argv);
        // `fputs` is negative on failure, so the exit code is 0 when the help was written and 1
        // otherwise.
        if (!options.help.isEmpty())
            return std::fputs(qUtf8Printable(options.help), stdout) < 0;

        Device::RequireDisplay();
        App::Application::Prepare();
        const QGuiApplication gui(argc, argv);
        Device::RequireCamera(options.desktop.camera);
        App::Application application(options);
        application.Start();
        application.Loop().Run();
        return QGuiApplication::exec();
    } catch (const std::exception& error) {
        Engine::Log::Error(Engine::MessageOf(error));
        return EXIT_FAILURE;
    }
}
