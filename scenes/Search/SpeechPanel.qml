import QtQuick
import QtQuick.Layouts
import Engine
import Search
import Scenes

// What the microphone hears, with the buttons that end or repeat the listening; in one row where that fits.
UiObject {
    id: panel

    readonly property alias manager: speech
    property alias searchManager: speech.searchManager

    implicitHeight: grid.implicitHeight + 24

    SpeechToTextManager { id: speech; searchField: field; retryButton: retry; acceptButton: accept }
    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.surface
        border.color: speech.isListening ? Theme.accent : Theme.outline
    }
    GridLayout {
        id: grid

        anchors { fill: parent; margins: 12 }
        columns: panel.width > 560 ? 3 : 2
        columnSpacing: 12
        rowSpacing: 10

        IconBadge {
            radius: size / 2
            icon: "microphone"
            color: speech.isListening ? Theme.accent : Theme.raised
            iconColor: speech.isListening ? Theme.textOnAccent : Theme.muted

            Rectangle {
                id: ripple

                property real spread

                z: -1
                anchors.fill: parent
                visible: speech.isListening
                radius: height / 2
                color: Theme.accent
                scale: 1 + spread * 0.45
                opacity: (1 - spread) * 0.6

                NumberAnimation on spread { running: ripple.visible; from: 0; to: 1; duration: 1200; loops: Animation.Infinite }
            }
        }
        ColumnLayout {
            spacing: 0

            Label {
                Layout.fillWidth: true
                visible: speech.showsStatus
                font.bold: true
                text: speech.isServiceAvailable ? "میکروفون در دسترس نیست" : "تشخیص گفتار نصب نشده است"
            }
            LineField {
                id: field

                objectName: "speechField"
                Layout.fillWidth: true
                Layout.preferredHeight: speech.showsStatus ? 20 : implicitHeight
                hint: "آماده‌ی شنیدن"
                readOnly: speech.showsStatus
                color: speech.showsStatus ? Theme.warning : Theme.text
                font.pixelSize: speech.showsStatus ? Theme.captionSize - 1 : Theme.titleSize
            }
        }
        RowLayout {
            Layout.columnSpan: grid.columns === 2 ? 2 : 1
            Layout.fillWidth: grid.columns === 2
            spacing: 8

            TextButton {
                id: accept; objectName: "speechAccept"; Layout.fillWidth: true
                icon: "check"; text: "تأیید"
                onClicked: speech.Accept()
            }
            TextButton {
                id: retry; objectName: "speechRetry"; Layout.fillWidth: true
                icon: "retry"; text: "دوباره"
                onClicked: speech.Retry()
            }
            TextButton {
                objectName: "speechCancel"; Layout.fillWidth: true
                primary: false; text: "انصراف"
                onClicked: speech.Cancel()
            }
        }
    }
}
