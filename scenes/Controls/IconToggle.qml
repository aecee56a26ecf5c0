import QtQuick
import Engine
import Shell
import Scenes

// A round toggle whose icon and colours show its state.
Toggle {
    id: toggle

    readonly property alias ui: toggleUi
    property string activeIcon
    property string inactiveIcon: activeIcon
    property color activeIconColor: Theme.accent
    property color inactiveIconColor: Theme.text
    property color activeColor: inactiveColor
    property color inactiveColor: "transparent"
    property alias iconSize: glyph.size

    implicitWidth: Theme.touchSize
    implicitHeight: Theme.touchSize
    opacity: enabled ? 1 : 0.35

    ToggleButtonUi {
        id: toggleUi

        icon: glyph
        background: disc
        hasIconChange: true
        activeIcon: Theme.icon(toggle.activeIcon)
        inactiveIcon: Theme.icon(toggle.inactiveIcon)
        hasColorChange: true
        activeIconColor: toggle.activeIconColor
        inactiveIconColor: toggle.inactiveIconColor
        activeBackgroundColor: toggle.activeColor
        inactiveBackgroundColor: toggle.inactiveColor
    }
    Plate { id: disc; anchors.fill: parent; radius: height / 2; color: toggle.inactiveColor }
    PressShade { radius: disc.radius }
    Icon { id: glyph; anchors.centerIn: parent; color: toggle.inactiveIconColor }
}
