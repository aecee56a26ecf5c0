import QtQuick
import ModelScene

// The controls in front of the driver.
ArMap {
    Spot { content: "instrument-cluster"; position: Qt.vector3d(-0.37, 0.97, -0.41); sticky: true; side: LabelDirection.Top }
    Spot { content: "touchscreen"; position: Qt.vector3d(0, 0.975, -0.41); sticky: true; side: LabelDirection.Left }
    Spot { content: "hazard-button"; position: Qt.vector3d(0, 0.835, -0.405); sticky: true; side: LabelDirection.Left }
    Spot { content: "climate"; position: Qt.vector3d(0, 0.735, -0.385); sticky: true; side: LabelDirection.Left }
    Spot { content: "start-button"; position: Qt.vector3d(-0.198, 0.822, -0.412); sticky: true }
    Spot { content: "gear-lever"; position: Qt.vector3d(0.01, 0.725, -0.21); sticky: true; side: LabelDirection.Left }
    Spot { content: "parking-brake"; position: Qt.vector3d(-0.05, 0.6, -0.1); sticky: true; side: LabelDirection.Left }
    Spot { content: "glovebox"; position: Qt.vector3d(0.36, 0.73, -0.435); sticky: true }
    Spot { content: "horn-airbag"; position: Qt.vector3d(-0.37, 0.876, -0.178); sticky: true }
    Spot { content: "cruise-control"; position: Qt.vector3d(-0.478, 0.881, -0.198); sticky: true }
    Spot { content: "light-switch"; position: Qt.vector3d(-0.595, 0.916, -0.283); sticky: true }
}
