import QtQuick
import Engine
import Content
import Scenes

// Shows a clip that plays on the car: the middle of the content scene's render texture, cropped to fill this object.
UiObject {
    readonly property alias player: player

    objectName: "render"
    active: false

    RenderPlayerUi { id: player }
    ShaderEffectSource {
        readonly property size whole: Qt.size(sourceItem?.width ?? 0, sourceItem?.height ?? 0)
        readonly property real fit: Math.min(whole.width / (width || 1), whole.height / (height || 1))

        anchors.fill: parent
        visible: sourceItem
        sourceItem: player.renderTexture
        sourceRect: Qt.rect((whole.width - width * fit) / 2, (whole.height - height * fit) / 2, width * fit, height * fit)
    }
}
