import QtQuick
import Content
import ModelScene

// The left front wheel from close by. On arrival an arrow shows which way its nuts come loose.
OrbitMap {
    target: Qt.vector3d(-0.9, 0.33, -1.16)
    distance: 2.2
    around: 95
    above: 8
    swing: 40
    aboveRange: Qt.point(0, 35)
    fieldOfView: 33
    landscapeFieldOfView: 27

    TimelinePlayer { timelineAsset: "Timelines/wheel-nuts.json" }

    Spot { content: "tyre-pressure"; position: Qt.vector3d(-0.935, 0.514, -1.162); side: LabelDirection.Top }
    Spot { content: "wheel-nuts"; position: Qt.vector3d(-0.935, 0.283, -1.29); side: LabelDirection.Bottom }
    Spot { content: "brake-discs"; position: Qt.vector3d(-0.935, 0.46, -1.38); side: LabelDirection.Top }
    Pin { content: "jack-point"; position: Qt.vector3d(-0.93, 0.175, -0.78) }
}
