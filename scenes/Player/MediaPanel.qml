import QtQuick
import QtMultimedia
import Engine
import Device
import Content
import Scenes

// Shows the picture or the video of the focused item, and hands its other clips to the players it is given.
UiObject {
    readonly property alias controller: panel
    property alias audioPlayer: panel.audioPlayer
    property alias renderPlayer: panel.renderPlayer

    active: false

    MediaPanelController { id: panel; imagePlayer: imagePlayer; videoPlayer: videoPlayer }

    ImageWidget {
        id: picture

        objectName: "picture"
        anchors.fill: parent
        active: false

        ImagePlayerUi { id: imagePlayer; image: picture }
    }

    UiObject {
        anchors.fill: parent
        active: false

        VideoPlayer { id: source; output: screen }
        VideoPlayerUi {
            id: videoPlayer

            player: source
            playButton: controls.playButton
            muteButton: controls.muteButton
            slider: controls.slider
            remainingTime: controls.remainingTime
        }
        Button {
            objectName: "video"
            anchors { top: parent.top; bottom: controls.top; left: parent.left; right: parent.right }
            onClicked: videoPlayer.Play()

            VideoOutput { id: screen; anchors.fill: parent }
            IconBadge {
                anchors.centerIn: parent
                visible: !controls.isPlaying
                icon: "play"
                size: 52
                radius: 26
                color: Theme.scrim
            }
        }
        PlayerControls {
            id: controls

            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            width: Math.min(parent.width, 420)
            kind: "video"
            player: videoPlayer
        }
    }
}
