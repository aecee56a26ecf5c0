import QtQuick3D
import Engine

// One mesh of the car. The object's origin is the part's hinge.
WorldObject {
    id: part

    property string mesh
    property Material material
    readonly property alias renderer: renderer
    readonly property alias model: model

    MeshRenderer { id: renderer; model: model }
    Model { id: model; source: part.mesh && `meshes/${part.mesh}.mesh`; materials: part.material }
}
