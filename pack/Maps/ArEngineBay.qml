import QtQuick
import ModelScene

// What an owner checks under the bonnet.
ArMap {
    Spot { content: "oil-cap"; position: Qt.vector3d(0.21, 0.875, -1.4); sticky: true; side: LabelDirection.Top }
    Spot { content: "oil-dipstick"; position: Qt.vector3d(0.305, 0.805, -1.65); sticky: true; side: LabelDirection.Bottom }
    Spot { content: "coolant-tank"; position: Qt.vector3d(0.52, 0.85, -1.3); sticky: true; side: LabelDirection.Top }
    Spot { content: "brake-fluid"; position: Qt.vector3d(-0.25, 0.9, -1.16); sticky: true; side: LabelDirection.Top }
    Spot { content: "washer-fluid"; position: Qt.vector3d(0.52, 0.78, -1.65); sticky: true; side: LabelDirection.Bottom }
    Spot { content: "battery"; position: Qt.vector3d(-0.43, 0.815, -1.45); sticky: true; side: LabelDirection.Bottom }
    Spot { content: "fuse-box"; position: Qt.vector3d(-0.47, 0.865, -1.225); sticky: true; side: LabelDirection.Top }
    Spot { content: "air-filter"; position: Qt.vector3d(-0.36, 0.77, -1.655); sticky: true; side: LabelDirection.Bottom }
    Spot { content: "radiator"; position: Qt.vector3d(0.09, 0.74, -1.785); sticky: true; side: LabelDirection.Bottom }
}
