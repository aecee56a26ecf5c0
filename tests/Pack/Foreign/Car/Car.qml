import QtQuick
import QtQuick3D
import Content
import Engine
import ModelScene
import "Engine" as EngineModel
import "Box" as BoxModel

// A two-cylinder engine with a box beside it, as converted from their glTF files. The engine is the converter's
// component as it stands, which AR does not hide. The box is a model of this file's own, with the converter's mesh and
// texture, so that it is among the renderers; its placement, from models.json, stands it where the targets see it.
WorldObject {
    property real bonnetAngle: 0
    readonly property alias clipCamera: camera
    readonly property alias highlightMaterial: highlight
    readonly property list<MeshRenderer> renderers: [boxRenderer]
    readonly property list<TimelineBindingTable> bindingTables: []
    readonly property list<Animator> resetAnimators: []

    PrincipledMaterial { id: highlight; baseColor: "#35d0ba"; opacity: 0.45 }
    WorldCamera { id: camera; active: false; lens.clipNear: 0.1; lens.clipFar: 30 }
    DirectionalLight { eulerRotation: Qt.vector3d(-40, -30, 0); brightness: 1.2 }
    DirectionalLight { eulerRotation: Qt.vector3d(-20, 150, 0); brightness: 0.6 }

    EngineModel.Engine {}

    Texture { id: logo; source: "Box/maps/CesiumLogoFlat.png" }
    PrincipledMaterial { id: boxPaint; baseColorMap: logo; roughness: 1 }
    BoxModel.Placement {
        // The turn of the file's own node.
        WorldObject {
            rotation: Qt.quaternion(0.707107, -0.707107, 0, 0)

            MeshRenderer { id: boxRenderer; model: box }
            Model { id: box; source: "Box/meshes/nodes_1_.mesh"; materials: boxPaint }
        }
    }

    BoxCollider { center: Qt.vector3d(0, 0.3, 0); size: Qt.vector3d(1.3, 0.5, 0.45) }
    BoxCollider { center: Qt.vector3d(0, 0.2, 1); size: Qt.vector3d(0.38, 0.38, 0.38) }
}
