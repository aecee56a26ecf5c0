import QtQuick
import QtQuick3D
import Engine
import ModelScene

// A curved arrow in this object's XY plane. Seen from +Z, angles count clockwise from +X.
WorldObject {
    id: arrow

    property alias radius: control.radius
    property alias startAngle: control.startAngle
    property alias endAngle: control.endAngle

    readonly property real thickness: 0.14 * Math.min(radius, 0.06) + 0.04 * radius
    readonly property real boneLength: radius * Math.abs(endAngle - startAngle) * Math.PI / 180 / 15

    // Qt's primitives are 100 units wide.
    component Bone: WorldObject {
        Model {
            source: "#Cylinder"
            scale: Qt.vector3d(arrow.thickness, arrow.boneLength * 1.15, arrow.thickness).times(0.01)
            materials: paint
        }
    }

    ArrowControl { id: control; parent: arrow; bones: shaft.children }
    DefaultMaterial { id: paint; lighting: DefaultMaterial.NoLighting; diffuseColor: "#35d0ba" }

    Node {
        id: shaft

        Bone {} Bone {} Bone {} Bone {} Bone {}
        Bone {} Bone {} Bone {} Bone {} Bone {}
        Bone {} Bone {} Bone {} Bone {} Bone {}
        Bone {
            Model {
                source: "#Cone"
                eulerRotation.z: arrow.endAngle > arrow.startAngle ? 180 : 0
                scale: Qt.vector3d(3, 3.4, 3).times(arrow.thickness * 0.01)
                materials: paint
            }
        }
    }
}
