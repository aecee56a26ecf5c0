import QtQuick
import QtQuick.Layouts
import Engine
import Scenes

// The drawing `name` of Icons/, or any `source`, in a square.
ImageWidget {
    property string name
    property real size: Theme.iconSize

    source: Theme.icon(name)
    color: Theme.text
    width: size
    height: size
    Layout.preferredWidth: size
    Layout.preferredHeight: size
}
