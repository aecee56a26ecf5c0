import QtQuick
import QtQuick3D
import Content
import Engine
import ModelScene
import "Engine" as EngineModel
import "Box" as BoxModel

// A two-cylinder engine with a box beside it, as converted from their glTF files.
WorldObject {
    property real bonnetAngle: 0
    readonly property alias clipCamera: camera
    readonly property alias highlightMaterial: highlight
    readonly property list<MeshRenderer> renderers: []
    readonly property list<TimelineBindingTable> bindingTables: []
    readonly property list<Animator> resetAnimators: []

    PrincipledMaterial { id: highlight; baseColor: "#35d0ba"; opacity: 0.45 }
    WorldCamera { id: camera; active: false; lens.clipNear: 0.1; lens.clipFar: 30 }
    DirectionalLight { eulerRotation: Qt.vector3d(-40, -30, 0); brightness: 1.2 }
    DirectionalLight { eulerRotation: Qt.vector3d(-20, 150, 0); brightness: 0.6 }

    EngineModel.Engine {}
    BoxModel.BoxTextured {}

    BoxCollider { center: Qt.vector3d(0, 0.3, 0); size: Qt.vector3d(1.3, 0.5, 0.45) }
    BoxCollider { center: Qt.vector3d(0, 0.2, 1); size: Qt.vector3d(0.38, 0.38, 0.38) }
}
