import QtQuick
import Engine
import Device
import Shell
import App
import Scenes

AppCanvas {
    z: 2

    InitSceneScope {}
    SplashScreenHandler { id: splash; videoPlayer: player; videoContent: picture; clip: Pack.Url("Video/splash.webm") }
    VideoPlayer { id: player; output: video }

    TouchBlocker { color: Theme.background }
    Graphic {
        id: picture

        anchors.fill: parent
        color: "transparent"

        VideoPicture { id: video; anchors.fill: parent; opacity: picture.color.a }
    }
    TextButton {
        objectName: "skip"
        anchors { bottom: parent.bottom; bottomMargin: 2 * Theme.margin; horizontalCenter: parent.horizontalCenter }
        width: 120
        active: splash.canSkip
        primary: false
        text: "رد کردن"
        onClicked: splash.Skip()
    }
}
