import QtQuick
import Engine
import Shell
import Scenes

// A tab: an icon over its caption. Give the tabs of a strip one `group`.
Toggle {
    readonly property alias ui: toggleUi
    property alias text: caption.text
    property alias icon: glyph.name

    implicitWidth: Math.max(64, caption.implicitWidth + 8)
    implicitHeight: 60

    ToggleButtonUi {
        id: toggleUi

        hasTitle: true
        title: caption
        icon: glyph
        background: pill
        hasColorChange: true
        activeTitleColor: Theme.accent
        inactiveTitleColor: Theme.muted
        activeIconColor: Theme.accent
        inactiveIconColor: Theme.muted
        activeBackgroundColor: Theme.accentSurface
        inactiveBackgroundColor: "transparent"
    }
    Plate {
        id: pill

        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height / 2 - 25
        width: 52
        height: 30
        radius: 15

        Icon { id: glyph; anchors.centerIn: parent; size: 22 }
    }
    PressShade { anchors.fill: pill }
    Label {
        id: caption

        anchors { top: pill.bottom; topMargin: 3; left: parent.left; right: parent.right }
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: 11
    }
}
