import QtQuick
import ModelScene

// The engine from above.
View {
    target: Qt.vector3d(0, 0.3, 0.3)
    distance: 2.8
    around: 180
    above: 70
    aboveRange: Qt.point(40, 85)
    fieldOfView: 40
    landscapeFieldOfView: 30

    Mark { content: "valves"; position: Qt.vector3d(-0.3, 0.66, 0.05); side: LabelDirection.Top }
}
