#include "App/Application.h"
#include "Device/Desktop/ConsoleLog.h"

#include <QGuiApplication>

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    // A virtual screen sets the platform; every other test needs no display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const Device::ConsoleLog log;
    App::Application::Prepare();
    const QGuiApplication gui(argc, argv);
    return RUN_ALL_TESTS();
}

/// Leaks inside the system's libraries, which set themselves up once and are unloaded before the check. A block that
/// glib takes as it is loaded is reported with no frame beyond glib, whose frames the quick unwinder cannot follow; so
/// is every block of GStreamer's, which is why the players' own test counts the player elements that outlive a clip.
/// The C library's blocks for a thread's keys are reported for a thread still running as the process ends (the sound
/// server's and GStreamer's run until then), since the leak check does not read the thread's own record.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:pthread_setspecific\n"
           "leak:libpulse\n"
           "leak:libdbus-1\n"
           "leak:libfontconfig\n"
           "leak:libQt6WebEngineCore\n"
           "leak:libglib-2.0\n";
}

/// The browser engine deletes some of its own objects with the wrong size, and that report cannot be silenced by
/// library.
extern "C" const char* __asan_default_options()
{
    return "new_delete_type_mismatch=0";
}

#if __has_feature(address_sanitizer)
/// Keeps plug-ins and drivers loaded, so that a leak in one is reported with its name and can be told from ours.
extern "C" int dlclose(void*) noexcept
{
    return 0;
}
#endif
