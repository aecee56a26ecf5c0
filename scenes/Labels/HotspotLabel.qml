import QtQuick
import Engine
import ModelScene
import Scenes

// A pill with a hotspot's title, or with the number of hotspots that share it. It takes taps beyond its edges when it
// is lower than a finger.
UiObject {
    id: pill

    readonly property alias titleLabel: heading
    // Whether a drag that begins on it is no tap. In a list it must stay off, or the list could not scroll.
    property alias draggable: touch.draggable
    property real padding: 8
    property real iconSize: 16

    HotspotLabelButtonView {
        titleText: heading
        background: face
        outline: rim
        shadow: shade
        button: touch
        fullscreenIcon: glyph
        normalColor { background: "#F01C2030"; outline: "#737C9E"; shadow: "#50000000"; title: Theme.text }
        levelColor { background: Theme.accent; outline: "#9DF0E4"; shadow: "#50000000"; title: Theme.textOnAccent }
        mergeColor { background: Theme.text; outline: "#FFFFFF"; shadow: "#50000000"; title: Theme.background }
    }
    HotspotUIButtonController {}

    Plate { id: shade; anchors { fill: parent; margins: -1; topMargin: 1; bottomMargin: -3 } radius: height / 2 }
    Plate { id: face; anchors.fill: parent; radius: height / 2 }
    Graphic {
        id: rim

        anchors.fill: parent

        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: touch.pressed ? Theme.pressed : "transparent"
            border.color: rim.color
        }
    }
    Label {
        id: heading

        anchors { fill: parent; leftMargin: pill.padding; rightMargin: pill.padding + (glyph.active ? glyph.size + 2 : 0) }
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.captionSize
        font.bold: true
    }
    Icon {
        id: glyph

        anchors { right: parent.right; rightMargin: pill.padding; verticalCenter: parent.verticalCenter }
        name: "layers"
        size: pill.iconSize
        color: heading.color
    }
    Button {
        id: touch

        anchors.centerIn: parent
        width: Math.max(parent.width, Theme.touchSize)
        height: Math.max(parent.height, Theme.touchSize)
    }
}
