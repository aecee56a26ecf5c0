import QtQuick
import QtQuick.Layouts
import Engine
import Shell
import Scenes

// The main menu: a header, the panel of the current tab, and the tab strip.
UiObject {
    readonly property alias tabController: tabs
    readonly property alias chatbotTabController: chatbot.panel

    MainMenuController {}
    MainMenuUi {
        id: menuUi

        dashboardPanel: home.panel
        manualBookPanel: manual.panel
        chatbotPanel: chatbot.panel
        tabButtonController: tabs
    }
    MainMenuTabButtonController {
        id: tabs

        tabItems: [
            TabButton { tabName: Shell.MainMenuTabName.Default; tabButton: homeTab.ui },
            TabButton { tabName: Shell.MainMenuTabName.Dashboard; tabButton: homeTab.ui },
            TabButton { tabName: Shell.MainMenuTabName.ManualBook; tabButton: manualTab.ui },
            TabButton { tabName: Shell.MainMenuTabName.Simulation; tabButton: simulationTab.ui },
            TabButton { tabName: Shell.MainMenuTabName.Ar; tabButton: arTab.ui },
            TabButton { tabName: Shell.MainMenuTabName.ChatBot; tabButton: chatbotTab.ui }
        ]
    }

    TouchBlocker { color: Theme.background }

    RowLayout {
        id: header

        anchors { left: parent.left; right: parent.right; leftMargin: Theme.margin; rightMargin: 6 }
        height: Theme.barHeight
        spacing: 0

        IconBadge { size: 34; icon: "car"; color: Theme.accent; iconColor: Theme.textOnAccent }
        Label {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.spacing
            text: "راهنمای خودرو"
            font.pixelSize: Theme.titleSize
            font.bold: true
        }
        IconButton { objectName: "menuSearch"; icon: "search"; onClicked: menuUi.ShowSearch() }
        IconButton { objectName: "menuBookmarks"; icon: "bookmark-off"; onClicked: menuUi.ShowBookmark() }
    }

    Item {
        anchors { top: header.bottom; bottom: strip.top; left: parent.left; right: parent.right }

        HomePanel { id: home; objectName: "homePanel"; anchors.fill: parent; active: false; menu: menuUi }
        ManualTab { id: manual; anchors.fill: parent; active: false }
        ChatbotPanel { id: chatbot; objectName: "chatbotPanel"; anchors.fill: parent; active: false }
    }

    Rectangle {
        id: strip

        anchors { bottom: parent.bottom; left: parent.left; right: parent.right }
        height: 64
        color: Theme.surface

        ToggleGroup { id: tabGroup }
        component MenuTab: TabToggle { width: parent.width / 5; height: parent.height }

        Row {
            anchors { fill: parent; topMargin: 2 }

            MenuTab {
                id: homeTab; objectName: "homeTab"; group: tabGroup
                icon: "home"; text: "خانه"
                onValueChanged: isOn => menuUi.ShowDashboard(isOn)
            }
            MenuTab {
                id: manualTab; objectName: "manualTab"; group: tabGroup
                icon: "book"; text: "دفترچه"
                onValueChanged: isOn => menuUi.ShowManualBook(isOn)
            }
            MenuTab {
                id: simulationTab; objectName: "simulationTab"; group: tabGroup
                icon: "cube"; text: "سه‌بعدی"
                onValueChanged: isOn => menuUi.Show3DMode(isOn)
            }
            MenuTab {
                id: arTab; objectName: "arTab"; group: tabGroup
                icon: "ar"; text: "واقعیت افزوده"
                onValueChanged: isOn => menuUi.ShowArMode(isOn)
            }
            MenuTab {
                id: chatbotTab; objectName: "chatbotTab"; group: tabGroup
                icon: "chat"; text: "دستیار"
                onValueChanged: isOn => menuUi.ShowChatBot(isOn)
            }
        }
    }
}
