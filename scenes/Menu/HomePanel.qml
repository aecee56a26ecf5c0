import QtQuick
import QtQuick.Layouts
import Engine
import Shell
import Scenes

// The menu's first tab: it welcomes the owner and leads to everything else.
UiObject {
    id: home

    readonly property alias panel: panel
    required property MainMenuUi menu

    component Tile: Card {
        property alias icon: badge.icon
        property alias title: heading.text
        property alias text: detail.text

        width: (parent.width - parent.spacing) / 2
        height: words.y + words.height + 14

        IconBadge { id: badge; anchors { top: parent.top; left: parent.left; margins: 14 } size: 40 }
        Column {
            id: words

            anchors { top: badge.bottom; left: parent.left; right: parent.right; margins: 14; topMargin: 10 }

            Label { id: heading; width: parent.width; font.bold: true }
            Label { id: detail; width: parent.width; color: Theme.muted; font.pixelSize: Theme.captionSize }
        }
    }

    Panel { id: panel }

    ScrollList {
        id: scroll

        anchors.fill: parent
        rows: [
            Rectangle {
                width: scroll.list.width
                height: welcome.height + 2 * Theme.margin
                radius: 20
                gradient: Gradient {
                    GradientStop { position: 0; color: Theme.accentSurface }
                    GradientStop { position: 0.8; color: Theme.surface }
                }

                Column {
                    id: welcome

                    anchors { top: parent.top; left: parent.left; right: parent.right; margins: Theme.margin }

                    Label { width: parent.width; text: "خوش آمدید"; font.pixelSize: Theme.headlineSize; font.bold: true }
                    Label { width: parent.width; text: "خودروی خود را از نزدیک بشناسید"; color: Theme.muted }
                    ImageWidget {
                        width: parent.width
                        height: Math.min(width * 0.55, scroll.height * 0.27)
                        source: Pack.Url("Images/hero.svg")
                    }
                    TextButton {
                        objectName: "homeSimulation"
                        width: parent.width
                        icon: "cube"
                        text: "گردش سه‌بعدی در خودرو"
                        onClicked: home.menu.Show3DMode()
                    }
                }
            },
            BookmarkStrip { width: scroll.list.width; onAllClicked: home.menu.ShowBookmark() },
            Row {
                width: scroll.list.width
                spacing: Theme.spacing

                Tile {
                    objectName: "homeManual"
                    icon: "book"
                    title: "دفترچه‌ی راهنما"
                    text: "رانندگی، ایمنی، نگهداری"
                    onClicked: home.menu.ShowManualBook()
                }
                Tile {
                    objectName: "homeAr"
                    icon: "ar"
                    title: "واقعیت افزوده"
                    text: "شناخت قطعه‌ها با دوربین"
                    onClicked: home.menu.ShowArMode()
                }
            },
            ListRow {
                objectName: "homeSearch"
                width: scroll.list.width
                icon: "search"
                title: "جست‌وجو در راهنما"
                subTitle: "نام قطعه یا مشکل را بنویسید یا بگویید"
                onClicked: home.menu.ShowSearch()
            },
            ListRow {
                objectName: "homeChatbot"
                width: scroll.list.width
                icon: "chat"
                title: "پرسشی دارید؟"
                subTitle: "دستیار پاسخ را در راهنما پیدا می‌کند"
                onClicked: home.menu.ShowChatBot()
            }
        ]
    }
}
