import QtQuick
import Device
import Scenes

// What a phone's system would show when the app asks for a permission.
AppCanvas {
    objectName: "permissionDialog"
    z: 10

    component Choice: TextButton { width: parent.width; primary: false }

    PermissionPrompt { id: prompt }
    TouchBlocker { color: Theme.scrim }
    DialogBox {
        icon: prompt.isForCamera ? "camera" : "microphone"
        title: prompt.isForCamera ? "استفاده از دوربین" : "استفاده از میکروفون"
        text: "به «راهنمای خودرو» اجازه می‌دهید؟"
        buttons: [
            Choice {
                objectName: "permissionAllow"
                text: "اجازه می‌دهم"
                textColor: Theme.accent
                onClicked: prompt.Choose(PermissionPrompt.Allow)
            },
            Choice {
                objectName: "permissionDeny"
                text: "اجازه نمی‌دهم"
                onClicked: prompt.Choose(PermissionPrompt.Deny)
            },
            Choice {
                objectName: "permissionDenyForGood"
                text: "نه، و دیگر نپرس"
                onClicked: prompt.Choose(PermissionPrompt.DenyForGood)
            }
        ]
    }
}
