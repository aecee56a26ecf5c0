import QtQuick
import Engine
import Device
import Content
import Scenes

// The chapters of one section.
UiObject {
    active: false

    BrowserWarmUp {}
    ManualBookController { view: view }
    ManualBookView {
        id: view

        titleText: bar.titleLabel
        contentParent: scroll.list
        itemTemplate: ListRow {
            id: row

            objectName: "chapterRow"
            width: scroll.list.width
            icon: "document"
            onClicked: item.OnClick()

            ManualBookItemView { id: item; titleText: row.titleLabel }
        }
    }

    TouchBlocker { color: Theme.background }
    TopBar { id: bar; onBackClicked: view.Back() }
    ScrollList { id: scroll; anchors { fill: parent; topMargin: bar.height } }
}
