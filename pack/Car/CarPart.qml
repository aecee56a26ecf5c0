import QtQuick3D
import Engine

// One mesh of the car. The object's origin is the part's hinge.
WorldObject {
    id: part

    // The mesh file, beside this one.
    property string mesh
    property Material material
    readonly property alias renderer: renderer
    readonly property alias model: model

    MeshRenderer { id: renderer; model: model }
    Model { id: model; source: part.mesh; materials: part.material }
}
