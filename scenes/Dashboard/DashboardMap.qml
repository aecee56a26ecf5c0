import QtQuick
import Engine

// The root of a 2D map of the pack. It fills the page's map area.
UiObject {
    readonly property bool isWide: width > height

    anchors.fill: parent
    // Not merely inherited: a map is destroyed before its page, and must not be laid out anew as it leaves that.
    LayoutMirroring.enabled: true
    LayoutMirroring.childrenInherit: true
}
