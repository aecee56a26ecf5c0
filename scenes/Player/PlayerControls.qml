import QtQuick
import QtQuick.Layouts
import Engine
import Content
import Scenes

// The controls of a sound or a video. Time runs from left to right, as on every player.
RowLayout {
    id: controls

    required property TimeBasedPlayerUi player
    readonly property alias playButton: play.ui
    readonly property alias muteButton: mute.ui
    readonly property alias slider: position
    readonly property alias remainingTime: remaining
    readonly property alias isPlaying: play.isOn
    // Tells the controls of two players apart.
    property string kind

    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true
    spacing: 0

    IconToggle {
        id: play

        objectName: controls.kind + "Play"
        activeIcon: "pause"
        inactiveIcon: "play"
        inactiveIconColor: Theme.accent
    }
    IconButton { objectName: controls.kind + "Rewind"; icon: "rewind"; iconSize: 20; onClicked: controls.player.Rewind() }
    IconButton { objectName: controls.kind + "Forward"; icon: "forward"; iconSize: 20; onClicked: controls.player.Forward() }
    Slider {
        id: position

        objectName: controls.kind + "Position"
        Layout.fillWidth: true
        Layout.preferredHeight: Theme.touchSize
        Layout.leftMargin: 8
        Layout.rightMargin: 12
        onMoved: value => controls.player.ChangeTime(value)

        Rectangle {
            y: (parent.height - height) / 2
            width: parent.width
            height: 4
            radius: 2
            color: Theme.outline

            Rectangle { id: played; width: parent.width * position.value; height: 4; radius: 2; color: Theme.accent }
            Rectangle { x: played.width - 6; y: -4; width: 12; height: 12; radius: 6; color: Theme.text }
        }
    }
    Label {
        id: remaining

        objectName: controls.kind + "Remaining"
        Layout.preferredWidth: 36
        horizontalAlignment: Text.AlignHCenter
        color: Theme.muted
        font.pixelSize: Theme.captionSize
    }
    IconToggle {
        id: mute

        objectName: controls.kind + "Mute"
        activeIcon: "mute"
        inactiveIcon: "sound"
        activeIconColor: Theme.warning
        iconSize: 20
    }
}
