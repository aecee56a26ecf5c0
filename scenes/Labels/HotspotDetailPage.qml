import QtQuick
import Engine
import ModelScene
import Scenes

// The hotspots behind a merged label, listed over the dimmed scene.
UiObject {
    objectName: "HotspotDetailPanel"
    active: false
    anchors.fill: parent

    DetailPageController {
        rootTransform: safeArea
        backButton: bar.backButton
        contentContainer: entries.list
        labelTemplate: HotspotLabel {
            width: entries.list.width
            height: 52
            padding: 22
            iconSize: 20
            titleLabel.font.pixelSize: Theme.bodySize
            titleLabel.horizontalAlignment: Text.AlignRight
        }
    }
    TouchBlocker { color: Theme.scrim }
    UiObject {
        id: safeArea

        TopBar { id: bar; title: "بخش‌های این ناحیه" }
        ScrollList {
            id: entries

            anchors { top: bar.bottom; bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            width: Math.min(parent.width, 420)
            fadeColor: "transparent"
        }
    }
}
