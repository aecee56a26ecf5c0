import QtQuick3D
import Engine
import ModelScene

// The three maps of one texture sheet, which start as small placeholders. A sheet without a name is plain.
Node {
    id: sheet

    property string name
    readonly property string stem: name ? `Car/textures/${name}` : ""
    readonly property alias base: base
    readonly property alias normal: normal
    readonly property alias gloss: gloss

    readonly property MaterialConfig config: MaterialConfig {
        material: sheet.material
        baseMapTexture: `${sheet.stem}-base.png`
        normalMapTexture: `${sheet.stem}-normal.png`
        metallicMapTexture: `${sheet.stem}-gloss.png`
        baseMapSprite: sheet.stem && `${sheet.stem}-base-small.png`
        normalMapSprite: sheet.stem && `${sheet.stem}-normal-small.png`
        metallicMapSprite: sheet.stem && `${sheet.stem}-gloss-small.png`
    }
    property CustomMaterial material

    component Map: Texture {
        generateMipmaps: true
        mipFilter: Texture.Nearest
    }

    Map { id: base; textureData: TextureSlot { source: sheet.config.baseMapSprite } }
    Map { id: normal; textureData: TextureSlot { source: sheet.config.normalMapSprite; emptyColor: "#8080ff" } }
    Map { id: gloss; textureData: TextureSlot { source: sheet.config.metallicMapSprite } }
}
