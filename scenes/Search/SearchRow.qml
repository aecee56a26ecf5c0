import QtQuick
import QtQuick.Layouts
import Engine
import Shell
import Search
import Scenes

// A hit or a recent search: its title, what it belongs to, and where it opens.
Card {
    objectName: "searchRow"
    implicitWidth: parent ? parent.width : 0
    implicitHeight: 64
    onClicked: row.Click()

    SearchResultItemUi {
        id: row

        title: titleLabel
        parentTitle: parentLabel
        content: kindLabel
        titlesLayout: fitter
        typeImage: badge.image
        iconSprites: ({
            ManualBook: Theme.icon("book"),
            ContentList: Theme.icon("cube"),
            DashboardDisplay: Theme.icon("gauge")
        })
    }
    RowLayout {
        anchors { fill: parent; leftMargin: 10; rightMargin: 10 }
        spacing: 10

        IconBadge { id: badge }
        ColumnLayout {
            spacing: 1

            UiObject {
                Layout.fillWidth: true
                implicitHeight: titleLabel.implicitHeight

                LayoutPriorityFitter { id: fitter; spacing: 6 }
                Label { id: titleLabel; font.bold: true }
                Label {
                    id: parentLabel

                    // Less than this would show only a bracket and dots.
                    opacity: width >= Math.min(implicitWidth, 48) ? 1 : 0
                    color: Theme.muted
                    font.pixelSize: Theme.captionSize
                }
            }
            Label { id: kindLabel; Layout.fillWidth: true; color: Theme.muted; font.pixelSize: Theme.captionSize }
        }
        Icon { name: "chevron-left"; size: 18; color: Theme.muted }
    }
}
