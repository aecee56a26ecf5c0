import QtQuick
import Engine
import Shell
import Content
import Scenes

// All bookmarks.
UiObject {
    active: false

    PageController {}
    Bookmark { bookmarkView: view }
    BookmarkUi { id: view; bookmarkContainer: scroll.list; bookmarkItemTemplate: BookmarkRow {} }

    TouchBlocker { color: Theme.background }
    TopBar { id: bar; title: "نشان‌شده‌ها"; onBackClicked: view.Back() }
    ScrollList { id: scroll; anchors { fill: parent; topMargin: bar.height } }
    Notice {
        anchors.centerIn: parent
        active: scroll.list.children.length === 0
        icon: "bookmark-off"
        title: "هنوز چیزی نشان نکرده‌اید"
        text: "با دکمه‌ی نشان در بالای هر صفحه، آن را برای بعد در این‌جا نگه دارید."
    }
}
