import QtQuick
import QtQuick3D

// The sample car. Metres, Y up, the nose towards -Z; tools/car makes the meshes and textures.
Node {
    id: car

    property real bonnetAngle: 0
    property real doorAngle: 0

    CarMaterial { id: bodyMaterial; sheet: "body" }
    CarMaterial { id: cabinMaterial; sheet: "cabin" }
    CarMaterial { id: engineMaterial; sheet: "engine" }
    CarMaterial {
        id: glassMaterial
        sheet: "body"
        opacity: 0.55
        sourceBlend: CustomMaterial.SrcAlpha
        destinationBlend: CustomMaterial.OneMinusSrcAlpha
    }

    Model { source: "meshes/body.mesh"; materials: bodyMaterial }
    Model { source: "meshes/lining.mesh"; materials: bodyMaterial }
    Model { source: "meshes/glass.mesh"; materials: glassMaterial }
    Model { source: "meshes/cabin.mesh"; materials: cabinMaterial }
    Model { source: "meshes/engine.mesh"; materials: engineMaterial }
    Model { source: "meshes/oilCap.mesh"; materials: engineMaterial; position: Qt.vector3d(0.21, 0.845, -1.4) }
    Model { source: "meshes/fuelFlap.mesh"; materials: bodyMaterial; position: Qt.vector3d(0.91, 0.825, 1.44) }
    Model { source: "meshes/bonnet.mesh"; materials: bodyMaterial; position: Qt.vector3d(0, 0.97, -0.9); eulerRotation.x: car.bonnetAngle }
    Repeater3D {
        model: ["FrontRight", "FrontLeft", "RearRight", "RearLeft"]
        Node {
            Model {
                position: Qt.vector3d(index % 2 ? -0.88 : 0.88, 0.6, index < 2 ? -0.82 : 0.28)
                eulerRotation.y: index == 1 ? -car.doorAngle : 0
                source: `meshes/door${modelData}.mesh`
                materials: bodyMaterial
                Model { source: `meshes/window${modelData}.mesh`; materials: glassMaterial }
            }
            Model {
                position: Qt.vector3d(index % 2 ? -0.795 : 0.795, 0.338, index < 2 ? -1.29 : 1.35)
                eulerRotation.y: index % 2 * 180
                source: "meshes/wheelFrontRight.mesh"
                materials: bodyMaterial
            }
        }
    }
    Model {
        source: "#Rectangle"
        eulerRotation.x: -90
        scale: Qt.vector3d(0.032, 0.056, 1)
        materials: DefaultMaterial { lighting: DefaultMaterial.NoLighting; diffuseMap: Texture { source: "textures/shadow.png" } }
    }
}
