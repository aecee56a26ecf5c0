/*
 * Checks three desktop services apart from each other: settings saved by one instance and read by
 * a second, touches turned into the presses and positions of input actions, and log lines
 * formatted for a console.
 */
#include "Device/Desktop/ConsoleLog.h"
#include "Device/Desktop/DesktopInput.h"
#include "Device/Desktop/DesktopSettings.h"
#include "Support/SceneTest.h"

#include <QTest>

using namespace Device;

using Desktop = Testing::SceneTest;

TEST_F(Desktop, SettingsSurviveARestartAndADamagedFile)
{
    // Line breaks, quotes, a semicolon and an equals sign can mean something in an ini file, so
    // they must come back unchanged.
    const QString text = "[\n  {\"Title\": \"ترمز، \\\"دستی\\\"; a=b, c\"}\n]";
    WritePackFile("settings.ini", "[General\nno value here\n");
    WritePackFile("settings.ini.new.lock", "");

    DesktopSettings first(pack.path());
    EXPECT_EQ(log.Take("settings.ini"), 1);
    first.SetString("Text", text);
    first.SetInt("Flag", 1);
    first.Save();
    // Set after Save, so the second instance must not find it.
    first.SetInt("Unsaved", 1);

    const DesktopSettings second(pack.path());
    EXPECT_EQ(second.GetString("Text"), text);
    EXPECT_EQ(second.GetInt("Flag"), 1);
    EXPECT_FALSE(second.HasKey("Unsaved"));
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(Desktop, FingersKeepTheirRoleUntilTheyLift)
{
    Engine::InputActions actions;
    const DesktopInput input(window, actions);
    Engine::InputAction& first = actions.Find("Touch", "PrimaryContact");
    Engine::InputAction& second = actions.Find("Touch", "SecondaryContact");
    first.Enable();
    second.Enable();
    window.show();
    const std::unique_ptr<QPointingDevice> glass(QTest::createTouchDevice());

    QTest::touchEvent(&window, glass.get()).press(7, {10, 40});
    // Finger 3 comes second and stays the secondary one after finger 7 lifts: the order of the
    // presses counts, not the ids. Positions count y from the bottom: 40 becomes 600 and 600
    // becomes 40, each pair adding up to 640.
    QTest::touchEvent(&window, glass.get()).move(7, {10, 40}).press(3, {50, 600});
    EXPECT_TRUE(first.IsPressed() && second.IsPressed());
    EXPECT_EQ(actions.Find("Touch", "PrimaryPosition").Position(), QPointF(10, 600));

    QTest::touchEvent(&window, glass.get()).release(7, {10, 40}).move(3, {60, 600});
    EXPECT_TRUE(!first.IsPressed() && second.IsPressed());
    EXPECT_EQ(actions.Find("Touch", "SecondaryPosition").Position(), QPointF(60, 40));
    QTest::touchEvent(&window, glass.get()).release(3, {60, 600});
    EXPECT_FALSE(second.IsPressed());
}

TEST(ConsoleLog, ALineStaysOneLineAndOnlyTagsMakeColour)
{
    // The line break becomes a backslash and an n, and the escape character is dropped, which
    // leaves [2J as plain text.
    const QString text = "<color=cyan>[A]</color> b\n\33[2Jc";
    EXPECT_EQ(ConsoleLog::Format(Engine::LogLevel::Warning, text, false), "warning: [A] b\\n[2Jc");
    EXPECT_EQ(ConsoleLog::Format(Engine::LogLevel::Error, text, true), "error: \33[36m[A]\33[0m b\\n[2Jc");
}
