import QtQuick
import QtQuick3D
import Engine
import Shell
import ModelScene
import Scenes

// What the 3D and AR scenes share: the pack's car, the cameras, the hotspot manager and a see-through view of it all.
// What is declared inside it joins the 3D world.
UiObject {
    default property alias props: world.data
    readonly property alias world: world
    readonly property alias carRoot: carRoot
    readonly property alias car: carLoader.item
    readonly property alias mainCamera: mainCamera
    property alias cameraComponents: mainCamera.data
    readonly property alias cameraHub: cameraHub
    property alias cameraMode: cameraHub.cameraMode
    readonly property alias hotspotManager: hotspotManager

    anchors.fill: parent
    data: [
        CameraHub {
            id: cameraHub

            mainCamera: mainCamera
            clickCamera: mainCamera
            uiCamera: carLoader.item.clipCamera
            isMainCameraActive: true
        },
        WorldObject {
            id: world

            WorldCamera { id: mainCamera; isMain: true; lens.clipFar: 40 }
            WorldObject {
                id: carRoot

                Loader3D { id: carLoader; source: Pack.Url("Car/Car.qml") }
            }
            WorldObject {
                // Maps are placed under this object, and may pose the car through it.
                readonly property WorldObject car: carLoader.item

                LevelHotspotManager { id: hotspotManager; inputEvent: Gestures }
            }
        },
        View3D {
            anchors.fill: parent
            visible: mainCamera.active
            importScene: world
            camera: mainCamera.lens
            environment: SceneEnvironment {
                backgroundMode: SceneEnvironment.Transparent
                antialiasingMode: SceneEnvironment.MSAA
                antialiasingQuality: SceneEnvironment.High
            }
        }
    ]
}
