import QtQuick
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
        // The picture takes the whole panel. The controls lie over its foot while the clip stands still, and for a
        // moment after it starts or is touched, so that they hide none of its captions while it plays.
        Button {
            objectName: "video"
            anchors.fill: parent
            onClicked: { linger.restart(); videoPlayer.Play() }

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
        Timer { id: linger; interval: 3000 }
        Item {
            id: foot

            readonly property bool shown: !controls.isPlaying || linger.running || controls.slider.pressed

            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: controls.height + 12
            opacity: shown ? 1 : 0
            enabled: shown

            Behavior on opacity { NumberAnimation { duration: 200 } }

            Rectangle {
                anchors.fill: parent
                gradient: Gradient {
                    GradientStop { position: 0; color: Qt.alpha(Theme.scrim, 0) }
                    GradientStop { position: 0.4; color: Theme.scrim }
                    GradientStop { position: 1; color: Theme.scrim }
                }
            }
            PlayerControls {
                id: controls

                anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
                width: Math.min(parent.width, 420)
                kind: "video"
                player: videoPlayer
                onIsPlayingChanged: linger.restart()
            }
        }
    }
}
