#include "Support/Journey.h"

#include <QSettings>

using Shell::PageName;
using Shell::SceneName;

namespace {

QVariant StoredFlag(const QString& folder)
{
    return QSettings(folder + "/settings.ini", QSettings::IniFormat).value("IsSplashScreenShown");
}

} // namespace

TEST_F(Journey, Start)
{
    Launch();
    WaitForPage(PageName::MainMenu);
    EXPECT_FALSE(IsShown("skip"));
    Tap(QPoint(200, 400));
    WaitFrames(3);
    // Only the end of the clip may have ended the splash by now, and that stores the flag.
    EXPECT_EQ(IsLoaded(SceneName::Init), !StoredFlag(options.desktop.dataFolder).isValid());
    Wait(1.2);
    Screenshot("start-splash");
    WaitFor("the end of the clip", [&] { return !IsLoaded(SceneName::Init); });
    EXPECT_EQ(StoredFlag(options.desktop.dataFolder), "1");

    Launch();
    Tap("skip");
    WaitFrames(2);
    EXPECT_FALSE(IsLoaded(SceneName::Init));
    WaitForPage(PageName::MainMenu);
}

TEST_F(Journey, StartWithUnusableDataFolder)
{
    // Below a plain file, where not even root can write.
    QFile file(options.desktop.dataFolder + "/file");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    options.desktop.dataFolder = file.fileName() + "/data";

    Launch();
    WaitFor("the end of the clip", [&] { return !IsLoaded(SceneName::Init); });
    WaitForPage(PageName::MainMenu);
    EXPECT_EQ(log.Take("Cannot write to the data folder"), 1);
    EXPECT_EQ(log.Take("Error saving the settings"), 1);
}
