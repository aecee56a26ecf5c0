import QtQuick
import QtQuick3D
import Engine
import Shell
import Content
import ModelScene
import Scenes

// What the 3D and AR scenes share: the pack's car, the cameras, the hotspot manager and a see-through view of it all.
// What is declared inside it joins the 3D world.
UiObject {
    id: model

    default property alias props: world.data
    readonly property alias world: world
    readonly property alias carRoot: carRoot
    readonly property alias car: carLoader.item
    readonly property alias mainCamera: mainCamera
    property alias cameraComponents: mainCamera.data
    readonly property alias cameraHub: cameraHub
    property alias cameraMode: cameraHub.cameraMode
    readonly property alias hotspotManager: hotspotManager
    readonly property alias renderHandler: renderHandler
    readonly property alias timelineController: timelineController
    // What a clip shows when it keeps the main camera: the whole scene, with whatever lies behind this view.
    property Item mainPicture: parent

    anchors.fill: parent
    data: [
        CameraHub {
            id: cameraHub

            mainCamera: mainCamera
            clickCamera: mainCamera
            uiCamera: carLoader.item.clipCamera
            isMainCameraActive: true
        },
        RenderHandler {
            id: renderHandler

            renderers: carLoader.item.renderers
            highlightMaterial: carLoader.item.highlightMaterial
            renderTexture: mainCamera.active ? model.mainPicture : clipView
        },
        Director { id: clipDirector },
        TimelineController {
            id: timelineController

            director: clipDirector
            resetAnimators: carLoader.item.resetAnimators
            bindingTables: carLoader.item.bindingTables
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
        },
        ClipView { id: clipView; importScene: world; camera: carLoader.item.clipCamera.lens }
    ]
}
