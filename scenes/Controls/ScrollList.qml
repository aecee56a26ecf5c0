import QtQuick
import Engine
import Shell
import Scenes

// A scrolling column with a bar that fades away and a gradient over its top. Rows go into `list`, or are declared as
// `rows`, and take `list.width`. Setting `content` replaces the column.
ScrollView {
    id: scroll

    readonly property alias list: column
    property alias rows: column.data
    property alias spacing: column.spacing
    property real sidePadding: Theme.margin
    property real topPadding: 4
    property real bottomPadding: Theme.margin
    // What the list lies on.
    property color fadeColor: Theme.background
    // The gradient over the top, once the list has left its top; `fadeSolid` of it hides what lies under it.
    property alias fadeHeight: fade.height
    property alias fadeSolid: fadeBand.solid

    onValueChanged: position => topGradient.CheckScroll(position)

    content: Item {
        height: scroll.topPadding + column.height + scroll.bottomPadding

        Column {
            id: column

            x: scroll.sidePadding
            y: scroll.topPadding
            width: scroll.width - 2 * scroll.sidePadding
            spacing: Theme.spacing
        }
    }

    TopPartGradientScrollRect { id: topGradient; topPart: fade }
    UiObject {
        id: fade

        objectName: "topFade"
        active: false
        width: parent.width
        height: 20

        TopFade { id: fadeBand; height: parent.height; tint: scroll.fadeColor }
    }
    ScrollBar {
        id: bar

        anchors { top: parent.top; bottom: parent.bottom; right: parent.right; margins: 4 }
        width: 3
        view: scroll
        opacity: 0

        CanvasGroup { id: barGroup }
        ScrollBarVisibility { scrollRect: bar; canvasGroup: barGroup }
        Rectangle {
            visible: bar.handleSize < 1
            y: bar.handleStart * bar.height
            width: bar.width
            height: bar.handleSize * bar.height
            radius: width / 2
            color: Theme.muted
        }
    }
}
