#include "Support/Journey.h"

#include <QQuickWindow>
#include <QSettings>
#include <QTest>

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

    // A finger that rests on the button while the clip ends lifts from the splash, not from the tab beneath it.
    Launch();
    const QPoint skip = CenterOf(Find("skip"));
    QTest::mousePress(&Window(), Qt::LeftButton, {}, skip);
    Wait(3.5);
    EXPECT_TRUE(IsLoaded(SceneName::Init));
    QTest::mouseRelease(&Window(), Qt::LeftButton, {}, skip);
    WaitFor("the splash to go", [&] { return !IsLoaded(SceneName::Init); });
    Wait(1);
    Screenshot("start-skipped");
    EXPECT_EQ(OpenPage(), PageName::MainMenu);
    EXPECT_TRUE(Find("homeTab").property("isOn").toBool());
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
