import QtQuick
import QtQuick.Layouts
import Engine
import Content
import Scenes

// One segment for each item of a page, lit up to the current one.
UiObject {
    readonly property alias ui: progressUi

    implicitHeight: 4

    ContentProgressUi {
        id: progressUi

        barParent: segments
        progressTemplate: Plate {
            id: segment

            objectName: "segment"
            Layout.fillWidth: true
            Layout.fillHeight: true
            radius: 2
            color: Theme.outline

            ContentProgressItemUi { image: segment; activeColor: Theme.accent; inactiveColor: Theme.outline }
        }
    }
    RowLayout { id: segments; anchors.fill: parent; spacing: 4 }
}
