import QtQuick
import Scenes

// An icon on a tinted tile.
Rectangle {
    readonly property alias image: glyph
    property alias icon: glyph.name
    property alias iconColor: glyph.color
    property real size: Theme.touchSize

    implicitWidth: size
    implicitHeight: size
    radius: size * 0.3
    color: Theme.accentSurface

    Icon { id: glyph; anchors.centerIn: parent; size: Math.round(parent.size * 0.55); color: Theme.accent }
}
