import QtQuick
import Shell

// Covers its parent, in `color` if one is given, and keeps touches from what lies under it.
InvisibleRaycastTargetGraphic {
    id: blocker

    anchors.fill: parent
    color: "transparent"

    Rectangle { anchors.fill: parent; visible: color.a > 0; color: blocker.color }
}
