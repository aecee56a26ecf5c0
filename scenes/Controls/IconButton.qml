import QtQuick
import Engine
import Shell
import Scenes

// A round button with an icon.
Button {
    readonly property alias ui: buttonUi
    property alias icon: glyph.name
    property alias iconColor: glyph.color
    property alias iconSize: glyph.size
    property alias color: disc.color

    implicitWidth: Theme.touchSize
    implicitHeight: Theme.touchSize
    opacity: enabled ? 1 : 0.35

    ButtonUi { id: buttonUi; icon: glyph }
    Rectangle { id: disc; anchors.fill: parent; radius: height / 2; color: "transparent" }
    PressShade { radius: disc.radius }
    Icon { id: glyph; anchors.centerIn: parent }
}
