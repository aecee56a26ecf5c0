import QtQuick
import QtQuick.Layouts
import Engine
import Shell
import Scenes

// A pill with a caption and an optional icon that fills with the accent colour while it is on.
Toggle {
    readonly property alias ui: toggleUi
    property alias text: caption.text
    property alias icon: glyph.name
    property alias iconSource: glyph.source

    implicitWidth: row.implicitWidth + 28
    implicitHeight: Theme.touchSize

    ToggleButtonUi {
        id: toggleUi

        hasTitle: true
        title: caption
        icon: glyph
        background: pill
        hasColorChange: true
        activeTitleColor: Theme.textOnAccent
        inactiveTitleColor: Theme.text
        activeIconColor: Theme.textOnAccent
        inactiveIconColor: Theme.muted
        activeBackgroundColor: Theme.accent
        inactiveBackgroundColor: Theme.raised
    }
    Plate { id: pill; anchors { fill: parent; topMargin: 4; bottomMargin: 4 } radius: height / 2 }
    PressShade { anchors.fill: pill; radius: pill.radius }
    RowLayout {
        id: row

        anchors.centerIn: parent
        spacing: 6

        Icon { id: glyph; visible: source.toString() !== ""; size: 18 }
        Label { id: caption; font.pixelSize: 13; font.bold: true }
    }
}
