import QtQuick
import Engine
import Content
import Scenes

// The menu's tab with the sections of the manual.
UiObject {
    readonly property alias panel: controller

    ManualBookTabController { id: controller; data: "manual"; view: view }
    ManualBookTabView {
        id: view

        contentParent: scroll.list
        itemTemplate: ListRow {
            id: row

            objectName: "section"
            width: scroll.list.width
            // The drawings bring their own colour.
            iconColor: "white"
            onClicked: item.OnClick()

            ManualBookTabItemView {
                id: item

                titleText: row.titleLabel
                hasSubtitle: true
                subTitleText: row.subTitleLabel
                iconImage: row.image
            }
        }
    }

    ScrollList { id: scroll; anchors.fill: parent }
}
