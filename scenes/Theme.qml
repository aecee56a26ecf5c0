pragma Singleton
import QtQuick

// The colours, type and measures of every screen. Lengths are canvas units.
QtObject {
    readonly property color background: "#12141F"
    readonly property color surface: "#1C2030"
    readonly property color raised: "#272C40"
    readonly property color outline: "#363C55"
    readonly property color text: "#F2F4FA"
    readonly property color muted: "#A3AAC2"
    readonly property color accent: "#35D0BA"
    readonly property color accentSurface: "#1D3C43"
    readonly property color textOnAccent: "#06231F"
    readonly property color warning: "#FFB547"
    readonly property color danger: "#FF5C5C"
    // Behind a dialog, and under controls that float over the car or the camera picture.
    readonly property color scrim: "#C4080A12"
    readonly property color glass: "#D91C2030"
    // Laid over whatever is being pressed.
    readonly property color pressed: "#22FFFFFF"

    readonly property string fontFamily: "Noto Sans Arabic UI"
    readonly property int captionSize: 12
    readonly property int bodySize: 14
    readonly property int titleSize: 17
    readonly property int headlineSize: 22

    readonly property real touchSize: 44
    readonly property real iconSize: 24
    readonly property real barHeight: 56
    readonly property real margin: 16
    readonly property real spacing: 10
    readonly property real radius: 16

    function icon(name: string): url { return name ? Qt.resolvedUrl("Icons/" + name + ".svg") : "" }
}
