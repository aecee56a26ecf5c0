import QtQuick
import Engine

// The whole screen in canvas units, mirrored for right to left.
UiCanvas {
    LayoutMirroring.enabled: true
    LayoutMirroring.childrenInherit: true
}
