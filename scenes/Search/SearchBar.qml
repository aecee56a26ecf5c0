import QtQuick
import QtQuick.Layouts
import Engine
import Search
import Scenes

// The field of a search page, with its speech and clear buttons.
UiObject {
    id: bar

    readonly property alias ui: barUi
    readonly property alias text: field.text

    signal speechClicked()

    implicitHeight: Theme.touchSize

    SearchBarUi { id: barUi; inputField: field; clearButton: clear; sttButton: speak }
    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Theme.surface
        border.color: field.isFocused ? Theme.accent : Theme.outline
    }
    RowLayout {
        anchors { fill: parent; leftMargin: 14 }
        spacing: 8

        Icon { name: "search"; size: 18; color: Theme.muted }
        LineField { id: field; objectName: "searchField"; Layout.fillWidth: true; hint: "جست‌وجو در راهنما" }
        IconButton {
            id: speak; objectName: "searchBySpeech"
            icon: "microphone"; iconColor: Theme.accent; iconSize: 22
            onClicked: bar.speechClicked()
        }
        IconButton {
            id: clear; objectName: "searchClear"; active: false
            icon: "close"; iconColor: Theme.muted; iconSize: 18
            onClicked: barUi.ClearText()
        }
    }
}
