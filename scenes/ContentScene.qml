import QtQuick
import QtQuick3D
import Engine
import Shell
import App
import Scenes

// The 3D simulation: the car on a showroom floor, seen through the camera of whichever map is shown.
UiObject {
    anchors.fill: parent

    GameSceneScope {
        hotspotManager: model.hotspotManager
        cameraHub: model.cameraHub
        renderPlayer: model.renderHandler
        timelineController: model.timelineController
    }

    TouchInputHandler {
        inputEvent: Gestures
        tapMaxDistance: 10
        holdMaxDistance: 10
        dragMinDistance: 11
        holdMinDuration: 1
    }
    CameraController {
        cameraBrain: brain
        data: CameraData {
            inputEvent: Gestures
            rotationSpeed: 1300
            invertYRotation: false
            inertiaDamping: 6
            // The maps' radial axes count in per cent, so this makes the distance follow the fingers' spread.
            zoomSpeed: 7000
            zoomInertiaDamping: 7
        }
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.background }
            GradientStop { position: 0.45; color: "#242B42" }
            GradientStop { position: 1; color: Theme.background }
        }
    }
    ModelWorld {
        id: model

        cameraMode: Shell.CameraMode.Simulation
        // The view until a map takes the camera; a page opened from a bookmark or a search shows it.
        mainCamera { position: Qt.vector3d(-4.7, 2.4, -5.6); eulerRotation: Qt.vector3d(-14, -140, 0) }
        mainCamera.lens.fieldOfView: 26
        cameraComponents: CameraBrain { id: brain; blendDuration: 0.55 }

        ShowroomFloor {}
    }
}
