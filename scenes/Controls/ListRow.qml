import QtQuick
import QtQuick.Layouts
import Engine
import Shell
import Scenes

// A row of a list: icon, title and subtitle, each left out while it is empty, then a chevron or the `trailing` items.
Button {
    readonly property alias ui: buttonUi
    readonly property alias image: badge.image
    readonly property alias titleLabel: heading
    readonly property alias subTitleLabel: detail
    property alias icon: badge.icon
    property alias iconColor: badge.iconColor
    property alias title: heading.text
    property alias subTitle: detail.text
    property alias color: face.color
    property alias trailing: end.data

    implicitWidth: 328
    implicitHeight: Math.max(Theme.barHeight, row.implicitHeight + 20)

    ButtonUi { id: buttonUi; icon: badge.image }
    Rectangle { id: face; anchors.fill: parent; radius: Theme.radius; color: Theme.surface }
    PressShade {}
    RowLayout {
        id: row

        anchors { fill: parent; leftMargin: 12; rightMargin: 10 }
        spacing: 12

        IconBadge { id: badge; visible: image.source.toString() !== "" }
        ColumnLayout {
            spacing: 1

            Label { id: heading; Layout.fillWidth: true; wrap: true; maximumLineCount: 2; font.bold: true }
            Label {
                id: detail

                Layout.fillWidth: true
                visible: text !== ""
                wrap: true
                maximumLineCount: 2
                color: Theme.muted
                font.pixelSize: Theme.captionSize
            }
        }
        Row { id: end; visible: children.length > 0 }
        Icon { visible: end.children.length === 0; name: "chevron-left"; size: 18; color: Theme.muted }
    }
}
