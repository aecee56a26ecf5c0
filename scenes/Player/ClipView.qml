import QtQuick
import QtQuick3D
import Scenes

// A content scene's render texture: a second view of its world, which draws only while a render player shows it.
View3D {
    width: 768
    height: 480
    visible: false
    environment: SceneEnvironment {
        backgroundMode: SceneEnvironment.Color
        clearColor: Theme.surface
    }
}
