import QtQuick
import Engine
import Scenes

// One editable right-to-left line, with a `hint` while it is empty.
TextField {
    property alias hint: hintLabel.text
    property alias color: editor.color
    property alias font: editor.font
    property alias readOnly: editor.readOnly
    readonly property bool isFocused: editor.activeFocus

    implicitHeight: Theme.touchSize
    input: editor
    placeholder: hintLabel

    Label { id: hintLabel; anchors.fill: parent; visible: editor.displayText === ""; color: Theme.muted }
    TextInput {
        id: editor

        LayoutMirroring.enabled: false
        anchors.fill: parent
        clip: true
        horizontalAlignment: TextInput.AlignRight
        verticalAlignment: TextInput.AlignVCenter
        color: Theme.text
        selectionColor: Theme.accent
        selectedTextColor: Theme.textOnAccent
        font.family: Theme.fontFamily
        font.pixelSize: Theme.bodySize
        inputMethodHints: Qt.ImhNoAutoUppercase
        EnterKey.type: Qt.EnterKeySearch
    }
}
