import QtQuick
import QtQuick3D
import Content
import Device
import Engine
import ModelScene

// What timelines explain the car with: a camera, a curved arrow, a marker, two spheres that cut the body open
// and a voice.
WorldObject {
    readonly property alias camera: camera
    readonly property alias bindings: bindings
    readonly property alias viewAnimator: viewAnimator
    readonly property alias arrowAnimator: arrowAnimator
    readonly property alias markerAnimator: markerAnimator
    readonly property alias cutAnimator: cutAnimator

    // The camera looks at `position` from `distance` away. With `around` at 0 it is behind the car, at 90 on its right.
    WorldObject {
        id: view

        property real around
        property real above
        property real distance: 6

        eulerRotation: Qt.vector3d(-above, around, 0)

        Animator { id: viewAnimator }
        WorldCamera {
            id: camera
            active: false
            isMain: true
            z: view.distance
            fieldOfView: 30
            lens.clipNear: 0.1
            lens.clipFar: 30
        }
    }

    Arrow {
        id: arrow
        active: false

        Animator { id: arrowAnimator }
    }

    WorldObject {
        id: marker

        property real size: 0.4

        active: false

        Animator { id: markerAnimator }
        BillboardSprite {}
        Model {
            source: "#Rectangle"
            scale: Qt.vector3d(marker.size, marker.size, 1).times(0.01)
            materials: DefaultMaterial {
                lighting: DefaultMaterial.NoLighting
                diffuseMap: Texture { source: "textures/marker.png" }
            }
        }
    }

    WorldObject {
        id: cut

        property alias first: first.position
        property real firstRadius
        property alias second: second.position
        property real secondRadius

        Animator { id: cutAnimator }
        CutSphereShaderDataSetter {
            margin: 0.025
            sphere1Transform: first
            sphere1Radius: 1
            sphere2Transform: second
            sphere2Radius: 1
        }
        WorldObject { id: first; scale: Qt.vector3d(1, 1, 1).times(cut.firstRadius) }
        WorldObject { id: second; scale: Qt.vector3d(1, 1, 1).times(cut.secondRadius) }
    }

    AudioSource { id: voice }

    TimelineBindingTable {
        id: bindings
        bindingInfos: [
            AnimationTimelineBindingInfo { trackName: "view"; bindingObject: viewAnimator },
            AnimationTimelineBindingInfo { trackName: "cut"; bindingObject: cutAnimator },
            AnimationTimelineBindingInfo { trackName: "arrow"; bindingObject: arrowAnimator },
            ObjectTimelineBindingInfo { trackName: "arrow-shown"; bindingObject: arrow },
            AnimationTimelineBindingInfo { trackName: "marker"; bindingObject: markerAnimator },
            ObjectTimelineBindingInfo { trackName: "marker-shown"; bindingObject: marker },
            AudioTimelineBindingInfo { trackName: "voice"; bindingObject: voice }
        ]
    }
}
