import QtQuick
import ModelScene

// The engine, recognised.
ArMap {
    Spot { content: "pistons"; position: Qt.vector3d(-0.3, 0.66, 0); sticky: true; side: LabelDirection.Top }
    Spot { content: "flywheel"; position: Qt.vector3d(0.72, 0.4, 0.1); sticky: true; side: LabelDirection.Bottom }
}
