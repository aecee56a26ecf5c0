import QtQuick
import QtQuick.Layouts
import Engine
import Shell
import Scenes

// A button with a caption and an optional icon: in the accent colour when it is the `primary` action, else quiet.
Button {
    id: button

    readonly property alias ui: buttonUi
    readonly property alias label: caption
    property alias text: caption.text
    property alias icon: glyph.name
    property bool primary: true
    property color color: primary ? Theme.accent : Theme.raised
    property color textColor: primary ? Theme.textOnAccent : Theme.text

    implicitWidth: row.implicitWidth + 2 * Theme.margin
    implicitHeight: Theme.touchSize
    opacity: enabled ? 1 : 0.35

    ButtonUi { id: buttonUi; icon: glyph }
    Rectangle { id: face; anchors.fill: parent; radius: 14; color: button.color }
    PressShade { radius: face.radius }
    RowLayout {
        id: row

        anchors.centerIn: parent
        spacing: 8

        Icon { id: glyph; visible: name !== ""; size: 20; color: button.textColor }
        Label { id: caption; color: button.textColor; font.bold: true }
    }
}
