import QtQuick
import QtQuick3D
import Engine

// The material of every part of the car. Its properties are the parameters of showroom.frag.
CustomMaterial {
    id: material

    required property CarSheet sheet
    property real opacity: 1
    property real highlight: 0
    property bool cuttable: true

    property TextureInput _BaseMap: TextureInput { texture: material.sheet.base }
    property TextureInput _BumpMap: TextureInput { texture: material.sheet.normal }
    property TextureInput _MetallicGlossMap: TextureInput { texture: material.sheet.gloss }

    property vector4d _CutSphere1_Position: ShaderGlobals.values._CutSphere1_Position ?? Qt.vector4d(0, 0, 0, 0)
    property real _CutSphere1_Radius: ShaderGlobals.values._CutSphere1_Radius ?? 0
    property vector4d _CutSphere2_position: ShaderGlobals.values._CutSphere2_position ?? Qt.vector4d(0, 0, 0, 0)
    property real _CutSphere2_Radius: ShaderGlobals.values._CutSphere2_Radius ?? 0
    property real _CutSphereRadiusMultiplier: ShaderGlobals.values._CutSphereRadiusMultiplier ?? 0
    property real _CutMargin: ShaderGlobals.values._CutMargin ?? 0

    shadingMode: CustomMaterial.Unshaded
    sourceBlend: opacity < 1 ? CustomMaterial.One : CustomMaterial.NoBlend
    destinationBlend: opacity < 1 ? CustomMaterial.OneMinusSrcAlpha : CustomMaterial.NoBlend
    vertexShader: "showroom.vert"
    fragmentShader: "showroom.frag"
}
