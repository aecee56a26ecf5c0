import QtQuick
import QtQuick3D
import Engine
import Shell
import ModelScene
import App
import Scenes

// The AR mode: the camera's picture, and over it the 3D world, in which the targets and the car follow the real car.
UiObject {
    anchors.fill: parent

    ArGameSceneScope {
        hotspotManager: model.hotspotManager
        cameraHub: model.cameraHub
        renderPlayer: model.renderHandler
        timelineController: model.timelineController
        modelTargetDetector: detector
    }
    ArCamera { id: arCamera }
    TouchInputHandler { inputEvent: Gestures; tapMaxDistance: 10 }

    Rectangle { anchors.fill: parent; color: Theme.background }
    ArPicture { id: picture; anchors.fill: parent; camera: arCamera }
    ModelWorld {
        id: model

        cameraMode: Shell.CameraMode.Ar
        mainCamera.fieldOfView: picture.fieldOfView
        // A highlighted part would otherwise hang in the air.
        opacity: arCamera.isTracking ? 1 : 0

        WorldObject {
            ModelTargetDetector { id: detector; car: model.carRoot }
            TargetBehaviourHotspotHandler {}
            Loader3D { source: Pack.Url("Targets/Targets.qml") }
        }
    }
}
