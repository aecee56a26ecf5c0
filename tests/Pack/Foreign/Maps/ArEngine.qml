import QtQuick
import ModelScene

// The engine, recognised.
Recognised {
    Mark { content: "pistons"; position: Qt.vector3d(-0.3, 0.66, 0); follows: true; side: LabelDirection.Top }
    Mark { content: "flywheel"; position: Qt.vector3d(0.72, 0.4, 0.1); follows: true; side: LabelDirection.Bottom }
}
