import QtQuick
import Engine
import ModelScene
import Scenes

// The labels of the current hotspot map, over the whole of its parent. Put it under the page's bars, give their extent
// as the insets, and hand `configuration` to `manager` when the page opens.
UiObject {
    id: layer

    readonly property alias manager: labelManager
    readonly property alias configuration: settings
    property real leftInset: 0
    property real bottomInset: 0
    property real rightInset: 0
    property real topInset: 0

    anchors.fill: parent

    DynamicUIManager {
        id: labelManager

        uiCanvas: layer
        labelTemplate: HotspotLabel { draggable: true }
        connectorTemplate: HotspotConnector {}
    }
    LayoutConfiguration {
        id: settings

        objectName: "LabelLayer"
        clusterRadius: 28
        labelHeight: 30
        minLabelWidth: 50
        maxLabelWidth: 200
        labelHorizontalPadding: 22
        hotspotPersonalSpace: 8
        // The solver rounds this up to a whole cell between labels.
        labelToLabelPadding: 0.5
        canvasMargin: Qt.vector4d(layer.leftInset, layer.bottomInset, layer.rightInset, layer.topInset)
        preferredLineLength: 40
        // One crossed line is better than labels that jump about all through a drag.
        collisionThreshold: 1
        gridCellSize: 8
        stickyConnectorThreshold: 10
        labelTextTemplate: sample.titleLabel
    }
    HotspotLabel { id: sample; active: false }
}
