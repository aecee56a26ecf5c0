import QtQuick
import Device
import Scenes

// The page of a phone's settings that lists the app's permissions.
AppCanvas {
    objectName: "permissionSettings"
    z: 10

    component Switch: ListRow {
        id: row

        property bool isOn

        width: parent.width
        subTitle: isOn ? "مجاز است" : "مجاز نیست"
        trailing: Rectangle {
            width: 46
            height: 26
            radius: 13
            color: row.isOn ? Theme.accent : Theme.outline

            Rectangle { x: row.isOn ? 3 : 23; y: 3; width: 20; height: 20; radius: 10; color: Theme.text }
        }
    }

    PermissionSwitches { id: switches }
    TouchBlocker { color: Theme.background }
    Row {
        id: bar

        anchors { top: parent.top; left: parent.left; margins: 6 }
        spacing: 6

        IconButton { objectName: "settingsBack"; icon: "back"; onClicked: switches.Close() }
        Label { height: Theme.touchSize; text: "تنظیمات دستگاه"; font.pixelSize: Theme.titleSize; font.bold: true }
    }
    Column {
        anchors { top: bar.bottom; left: parent.left; right: parent.right; margins: Theme.margin }
        spacing: Theme.spacing

        Label { width: parent.width; text: "دسترسی‌های «راهنمای خودرو»"; color: Theme.muted }
        Switch {
            objectName: "cameraSwitch"
            icon: "camera"
            title: "دوربین"
            isOn: switches.isCameraGranted
            onClicked: switches.isCameraGranted = !isOn
        }
        Switch {
            objectName: "microphoneSwitch"
            icon: "microphone"
            title: "میکروفون"
            isOn: switches.isMicrophoneGranted
            onClicked: switches.isMicrophoneGranted = !isOn
        }
    }
}
