import QtQml

// The 3D page's three starting maps, outside, inside and in the engine bay, each with its tab's title and the pack
// path of its icon. The pack's Maps/StartingMaps.qml is one of these.
QtObject {
    component Tab: QtObject {
        property string contentHolder
        property string title
        property string icon
    }

    readonly property Tab outside: Tab {}
    readonly property Tab inside: Tab {}
    readonly property Tab engine: Tab {}
}
