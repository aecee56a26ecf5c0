import QtQuick
import Engine
import Scenes

// Plain right-to-left text: one line that is cut short when it must be, or with `wrap` as many as it needs.
TextWidget {
    id: label

    property bool wrap: false
    property alias maximumLineCount: line.maximumLineCount
    property alias horizontalAlignment: line.horizontalAlignment
    property alias lineHeight: line.lineHeight

    color: Theme.text
    font.family: Theme.fontFamily
    font.pixelSize: Theme.bodySize
    implicitWidth: Math.ceil(line.implicitWidth)
    implicitHeight: line.implicitHeight

    Text {
        id: line

        LayoutMirroring.enabled: false
        anchors.verticalCenter: parent.verticalCenter
        width: label.width
        // The mark keeps a line that begins with a Latin word right to left.
        text: "\u200F" + label.shownText
        textFormat: Text.PlainText
        font: label.font
        color: label.color
        horizontalAlignment: Text.AlignRight
        wrapMode: label.wrap ? Text.Wrap : Text.NoWrap
        elide: Text.ElideRight
    }
}
