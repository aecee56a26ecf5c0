import QtQuick
import QtQuick3D

// The material of every part of the car. `sheet` names its three maps, which start as small placeholders.
CustomMaterial {
    id: material

    property string sheet
    property real opacity: 1
    property real highlight: 0
    property bool cuttable: true

    component Map: Texture {
        generateMipmaps: true
        mipFilter: Texture.Nearest
    }

    property TextureInput _BaseMap: TextureInput { texture: Map { source: `textures/${material.sheet}-base.png` } }
    property TextureInput _BumpMap: TextureInput { texture: Map { source: `textures/${material.sheet}-normal.png` } }
    property TextureInput _MetallicGlossMap: TextureInput { texture: Map { source: `textures/${material.sheet}-gloss.png` } }

    property vector4d _CutSphere1_Position
    property real _CutSphere1_Radius
    property vector4d _CutSphere2_position
    property real _CutSphere2_Radius
    property real _CutSphereRadiusMultiplier
    property real _CutMargin

    shadingMode: CustomMaterial.Unshaded
    vertexShader: "showroom.vert"
    fragmentShader: "showroom.frag"
}
