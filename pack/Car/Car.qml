import QtQuick
import QtQuick3D
import Content
import Engine
import ModelScene

// The sample car, with the props that its timelines use. Metres, Y up, the nose towards -Z. Generator/ makes the meshes
// and textures; docs/pack.md lists what the scenes expect of this file.
WorldObject {
    id: car

    // Degrees open, while no clip is being shown.
    property real bonnetAngle: 0
    Behavior on bonnetAngle { NumberAnimation { duration: 450; easing.type: Easing.InOutCubic } }

    readonly property alias clipCamera: props.camera
    readonly property alias highlightMaterial: highlight
    readonly property list<MeshRenderer> renderers: [
        body.renderer, lining.renderer, glass.renderer, cabin.renderer, engine.renderer, battery.renderer,
        oilCap.renderer, fuelFlap.renderer, bonnet.renderer, shadow.renderer,
        frontLeft.renderer, frontRight.renderer, rearLeft.renderer, rearRight.renderer,
        frontLeft.inner, frontRight.inner, rearLeft.inner, rearRight.inner,
        wheel1.renderer, wheel2.renderer, wheel3.renderer, wheel4.renderer,
        wheel1.inner, wheel2.inner, wheel3.inner, wheel4.inner
    ]
    readonly property list<TimelineBindingTable> bindingTables: [bindings, props.bindings]
    readonly property list<Animator> resetAnimators: [
        poseAnimator, batteryAnimator, oilCapAnimator, props.viewAnimator, props.arrowAnimator, props.markerAnimator,
        props.cutAnimator
    ]

    component Door: CarPart {
        property alias windowMesh: window.mesh
        readonly property alias inner: window.renderer

        material: paint
        CarPart { id: window; material: glazing }
    }

    // All four wheels share the meshes of the first.
    component Wheel: CarPart {
        readonly property alias inner: brake.renderer

        y: 0.338
        eulerRotation.y: x < 0 ? 180 : 0
        mesh: "meshes/wheelFrontRight.mesh"
        material: paint
        CarPart { id: brake; mesh: "meshes/brakeFrontRight.mesh"; material: brakes }
    }

    // A hidden car hides no hotspot.
    component Obstacle: BoxCollider {
        enabled: body.model.visible
    }

    // What the timelines move, in degrees, and in metres for the cap's lift.
    QtObject {
        id: pose

        property real bonnet
        property real frontDoor
        property real rearDoor
        property real fuelFlap
        property real oilCapTurn
        property real oilCapLift
    }

    // Keep the sheets first. Qt 6.4 writes to freed memory when a texture is destroyed after a material that uses it.
    CarSheet { id: bodySheet; name: "body"; material: paint }
    CarSheet { id: cabinSheet; name: "cabin"; material: trim }
    CarSheet { id: engineSheet; name: "engine"; material: machinery }
    CarSheet { id: plainSheet }

    CarMaterial { id: paint; sheet: bodySheet }
    CarMaterial { id: brakes; sheet: bodySheet; cuttable: false }
    CarMaterial { id: trim; sheet: cabinSheet }
    CarMaterial { id: machinery; sheet: engineSheet; cuttable: false }
    CarMaterial { id: glazing; sheet: plainSheet; opacity: 0.55 }
    CarMaterial { id: highlight; sheet: plainSheet; opacity: 0.45; highlight: 0.8; cuttable: false }

    LazyTextureController {
        // Largest first: a sheet is in memory three times while it is uploaded.
        textureGroup: TextureGroup { materialConfigs: [bodySheet.config, engineSheet.config, cabinSheet.config] }
    }

    // The meshes stand where Car/models.json places the generator's model.
    Placement {
        CarPart { id: body; mesh: "meshes/body.mesh"; material: paint }
        CarPart { id: lining; mesh: "meshes/lining.mesh"; material: paint }
        CarPart { id: glass; mesh: "meshes/glass.mesh"; material: glazing }
        CarPart { id: cabin; mesh: "meshes/cabin.mesh"; material: trim }
        CarPart { id: engine; mesh: "meshes/engine.mesh"; material: machinery }
        CarPart { id: battery; mesh: "meshes/battery.mesh"; material: machinery }
        CarPart {
            id: oilCap
            position: Qt.vector3d(0.21, 0.845 + pose.oilCapLift, -1.4)
            eulerRotation.y: pose.oilCapTurn
            mesh: "meshes/oilCap.mesh"
            material: machinery
        }
        CarPart {
            id: fuelFlap
            position: Qt.vector3d(0.91, 0.825, 1.44)
            eulerRotation.y: pose.fuelFlap
            mesh: "meshes/fuelFlap.mesh"
            material: paint
        }
        CarPart {
            id: bonnet
            position: Qt.vector3d(0, 0.97, -0.9)
            eulerRotation.x: props.camera.active ? pose.bonnet : car.bonnetAngle
            mesh: "meshes/bonnet.mesh"
            material: paint

            Obstacle { center: Qt.vector3d(0, -0.09, -0.42); size: Qt.vector3d(1.3, 0.03, 0.6) }
        }

        Door {
            id: frontLeft
            x: -0.88
            y: 0.6
            z: -0.82
            eulerRotation.y: -pose.frontDoor
            mesh: "meshes/doorFrontLeft.mesh"
            windowMesh: "meshes/windowFrontLeft.mesh"
        }
        Door {
            id: frontRight
            x: 0.88
            y: 0.6
            z: -0.82
            mesh: "meshes/doorFrontRight.mesh"
            windowMesh: "meshes/windowFrontRight.mesh"
        }
        Door {
            id: rearLeft
            x: -0.88
            y: 0.6
            z: 0.28
            eulerRotation.y: -pose.rearDoor
            mesh: "meshes/doorRearLeft.mesh"
            windowMesh: "meshes/windowRearLeft.mesh"
        }
        Door {
            id: rearRight
            x: 0.88
            y: 0.6
            z: 0.28
            mesh: "meshes/doorRearRight.mesh"
            windowMesh: "meshes/windowRearRight.mesh"
        }

        Wheel { id: wheel1; x: -0.795; z: -1.29 }
        Wheel { id: wheel2; x: 0.795; z: -1.29 }
        Wheel { id: wheel3; x: -0.795; z: 1.35 }
        Wheel { id: wheel4; x: 0.795; z: 1.35 }

        CarPart {
            id: shadow
            eulerRotation.x: -90
            scale: Qt.vector3d(0.032, 0.056, 1)
            model.source: "#Rectangle"
            material: DefaultMaterial {
                lighting: DefaultMaterial.NoLighting
                diffuseMap: Texture { source: "textures/shadow.png" }
            }
        }
    }

    // The cabin is one box, since a ray that starts inside a collider does not hit it.
    Obstacle { center: Qt.vector3d(0, 0.76, 0.56); size: Qt.vector3d(1.56, 1.12, 2.1) }
    Obstacle { center: Qt.vector3d(0, 0.56, -0.75); size: Qt.vector3d(1.6, 0.72, 0.6) }
    Obstacle { center: Qt.vector3d(0, 0.44, -1.45); size: Qt.vector3d(1.56, 0.48, 0.8) }
    Obstacle { center: Qt.vector3d(0, 0.42, -1.95); size: Qt.vector3d(0.9, 0.44, 0.2) }
    Obstacle { center: Qt.vector3d(0, 0.62, 1.73); size: Qt.vector3d(1.5, 0.84, 0.26) }

    ClipProps { id: props }

    Animator { id: poseAnimator; target: pose }
    Animator { id: batteryAnimator; target: battery.renderer }
    Animator { id: oilCapAnimator; target: oilCap.renderer }

    TimelineBindingTable {
        id: bindings
        bindingInfos: [
            AnimationTimelineBindingInfo { trackName: "pose"; bindingObject: poseAnimator },
            AnimationTimelineBindingInfo { trackName: "battery"; bindingObject: batteryAnimator },
            AnimationTimelineBindingInfo { trackName: "oil-cap"; bindingObject: oilCapAnimator }
        ]
    }
}
