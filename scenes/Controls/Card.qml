import QtQuick
import Engine
import Shell
import Scenes

// A surface that can be pressed; what is put inside it lies on top.
Button {
    readonly property alias ui: buttonUi
    property alias color: face.color
    property alias radius: face.radius
    property alias border: face.border

    ButtonUi { id: buttonUi }
    Rectangle { id: face; anchors.fill: parent; radius: Theme.radius; color: Theme.surface }
    PressShade { radius: face.radius }
}
