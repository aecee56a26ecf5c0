#include "Support/Journey.h"

using Shell::PageName;

TEST_F(Journey, Menu)
{
    for (const QSize size : {QSize(360, 640), QSize(412, 915), QSize(800, 1280)}) {
        const QString name = QString("menu-%1-").arg(size.width());
        options.desktop.size = size;
        LaunchToMenu();
        Find("homePanel");
        Screenshot(name + "home");

        for (const QString tab : {"manual", "chatbot"}) {
            Tap(tab + "Tab");
            EXPECT_TRUE(Find(tab + "Tab").property("isOn").toBool());
            EXPECT_FALSE(IsShown("homePanel"));
            Wait(0.5);
            Screenshot(name + tab);
            Tap("homeTab");
            EXPECT_TRUE(IsShown("homePanel"));
        }

        Tap("homeManual");
        EXPECT_TRUE(Find("manualTab").property("isOn").toBool());
        EXPECT_FALSE(Find("homeTab").property("isOn").toBool());
        EXPECT_EQ(OpenPage(), PageName::MainMenu);
    }
}
