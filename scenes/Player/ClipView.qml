import QtQuick
import QtQuick3D

// A content scene's render texture: a second view of its world, which draws only while a render player shows it.
View3D {
    width: 720
    height: 540
    visible: false
    environment: SceneEnvironment {
        backgroundMode: SceneEnvironment.Color
        clearColor: Theme.raised
    }
}
