import QtQuick3D
import Engine
import ModelScene

// The three maps of one texture sheet, which start as small placeholders. A sheet without a name is plain.
Node {
    id: sheet

    property string name
    property CustomMaterial material
    readonly property alias base: base
    readonly property alias normal: normal
    readonly property alias gloss: gloss

    readonly property MaterialConfig config: MaterialConfig {
        material: sheet.material
        baseMapTexture: sheet.key("base")
        normalMapTexture: sheet.key("normal")
        metallicMapTexture: sheet.key("gloss")
        baseMapSprite: sheet.key("base-small")
        normalMapSprite: sheet.key("normal-small")
        metallicMapSprite: sheet.key("gloss-small")
    }

    function key(map: string): string { return name && `Car/textures/${name}-${map}.png` }

    component Map: TextureSlot {
        generateMipmaps: true
        mipFilter: Texture.Nearest
    }

    Map { id: base; image: sheet.key("base-small") }
    Map { id: normal; image: sheet.key("normal-small"); emptyColor: "#8080ff" }
    Map { id: gloss; image: sheet.key("gloss-small") }
}
