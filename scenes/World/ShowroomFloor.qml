import QtQuick
import QtQuick3D
import Scenes

// A pool of light with a ring around it, for the car to stand in.
Model {
    source: "#Rectangle"
    y: -0.01
    eulerRotation.x: -90
    scale: Qt.vector3d(0.08, 0.08, 1)
    // Drawn before the car's shadow, from whichever side it is seen.
    depthBias: 100
    materials: CustomMaterial {
        readonly property vector3d light: Qt.vector3d(0.47, 0.54, 0.72)
        readonly property vector3d ring: Qt.vector3d(Theme.accent.r, Theme.accent.g, Theme.accent.b)

        shadingMode: CustomMaterial.Unshaded
        sourceBlend: CustomMaterial.One
        destinationBlend: CustomMaterial.OneMinusSrcAlpha
        vertexShader: "floor.vert"
        fragmentShader: "floor.frag"
    }
}
