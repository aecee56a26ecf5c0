import QtQuick
import QtQuick.Layouts
import Engine
import Content
import Scenes

// The newest bookmarks; it takes no room while there are none.
UiObject {
    id: strip

    signal allClicked()

    height: body.active ? body.height : 0

    Bookmark { bookmarkView: view }
    MainMenuBookmarkUi { id: view; viewObjects: [body]; bookmarkContainer: list; bookmarkItemTemplate: BookmarkRow {} }

    UiObject {
        id: body

        width: parent.width
        height: list.y + list.height

        RowLayout {
            id: heading

            width: parent.width

            Label { Layout.fillWidth: true; text: "نشان‌شده‌ها"; font.bold: true }
            TextButton { text: "همه"; color: "transparent"; textColor: Theme.accent; onClicked: strip.allClicked() }
        }
        Column { id: list; y: heading.height; width: parent.width; spacing: Theme.spacing }
    }
}
