import QtQuick
import Engine
import Device
import Content
import Scenes

// An audio player: a pill of controls that is there while a sound is loaded.
UiObject {
    id: bar

    readonly property alias player: playerUi

    active: false
    implicitWidth: 328
    implicitHeight: Theme.touchSize + 4

    AudioSource { id: source }
    AudioPlayerUi {
        id: playerUi

        player: source
        buttonPanel: buttons
        playButton: controls.playButton
        muteButton: controls.muteButton
        slider: controls.slider
        remainingTime: controls.remainingTime
    }
    TouchBlocker {
        id: buttons

        Rectangle { anchors.fill: parent; radius: height / 2; color: Theme.raised; border.color: Theme.outline }
        PlayerControls { id: controls; anchors { fill: parent; margins: 2 } kind: "audio"; player: playerUi }
    }
}
