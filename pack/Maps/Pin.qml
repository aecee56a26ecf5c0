import QtQuick
import QtQuick3D
import Engine
import ModelScene
import Scenes

// A hotspot that stands in the 3D scene itself: an arrow with its tip at `position`, and its title underneath.
WorldObject {
    id: pin

    property alias content: pinHotspot.content

    NormalHotspot { id: pinHotspot; view: pinView }
    Hotspot3dView { id: pinView; title: caption; onBecameVisible: EnterRange(); onBecameInvisible: ExitRange() }
    SphereCollider { layer: "Hotspot"; center: Qt.vector3d(0, -0.08, 0); radius: 0.11 }

    Model {
        source: "#Cone"
        y: -0.06
        scale: Qt.vector3d(0.0006, 0.0006, 0.0006)
        materials: DefaultMaterial { lighting: DefaultMaterial.NoLighting; diffuseColor: Theme.warning }
    }
    WorldText {
        id: caption

        position: Qt.vector3d(0, -0.11, 0)
        scale: Qt.vector3d(0.001, 0.001, 0.001)

        Rectangle {
            x: -width / 2
            y: -height / 2
            width: title.width + 64
            height: 88
            radius: height / 2
            color: Theme.warning

            Label { id: title; anchors.centerIn: parent; text: caption.text; color: Theme.background; font { pixelSize: 40; bold: true } }
        }
    }
}
