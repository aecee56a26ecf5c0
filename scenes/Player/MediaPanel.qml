import QtQuick
import Engine
import Device
import Content
import Scenes

// Shows the picture or the video of the focused item, and hands its other clips to the players it is given.
UiObject {
    id: panelRoot

    readonly property alias controller: panel
    // What a video's controls take below its picture.
    readonly property real controlsHeight: Theme.touchSize + 8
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
        // The controls have a strip of their own below the picture, since a video's captions run along its foot.
        Button {
            objectName: "video"
            anchors { left: parent.left; right: parent.right; top: parent.top; bottom: strip.top }
            onClicked: videoPlayer.Play()

            VideoPicture { id: screen; objectName: "videoPicture"; anchors.fill: parent }
            IconBadge {
                anchors.centerIn: parent
                visible: !controls.isPlaying
                icon: "play"
                size: 52
                radius: 26
                color: Theme.scrim
            }
        }
        Rectangle {
            id: strip

            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: panelRoot.controlsHeight
            color: Theme.scrim

            PlayerControls {
                id: controls

                anchors.centerIn: parent
                width: Math.min(parent.width, 420)
                kind: "video"
                player: videoPlayer
            }
        }
    }
}
