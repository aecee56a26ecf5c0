import QtQuick
import Engine
import Shell
import Scenes

// The panels that explain why the AR pages need the camera. The back key presses the way out of each.
TouchBlocker {
    color: enabled ? Theme.scrim : "transparent"

    CanvasGroup { id: group }
    CameraPermissionUI {
        canvasGroup: group
        initialRequestPanel: explanation
        initialRequestOkButton: accept
        initialRequestCancelButton: decline
        settingsGuidePanel: guide
        settingsGuideOkButton: openSettings
        settingsGuideCancelButton: skipSettings
        cancelledPanel: cancelled
        cancelledCloseButton: close
    }

    component Action: TextButton { width: parent.width }

    DialogBox {
        id: explanation

        objectName: "cameraExplanation"
        icon: "camera"
        title: "دسترسی به دوربین"
        text: "برای نشان دادن راهنما روی خودروی شما به دوربین نیاز داریم. تصویر دوربین ذخیره یا ارسال نمی‌شود."
        buttons: [
            Action { id: accept; objectName: "cameraAccept"; text: "ادامه" },
            Action { id: decline; objectName: "cameraDecline"; primary: false; text: "اکنون نه" }
        ]

        BackBehaviour { backButton: decline.ui }
    }
    DialogBox {
        id: guide

        objectName: "cameraGuide"
        icon: "settings"
        title: "دسترسی به دوربین بسته است"
        text: "در تنظیمات برنامه دسترسی دوربین را روشن کنید و به اینجا برگردید."
        buttons: [
            Action { id: openSettings; objectName: "cameraSettings"; text: "رفتن به تنظیمات" },
            Action { id: skipSettings; objectName: "cameraSkipSettings"; primary: false; text: "انصراف" }
        ]

        BackBehaviour { backButton: skipSettings.ui }
    }
    DialogBox {
        id: cancelled

        objectName: "cameraCancelled"
        icon: "info"
        title: "واقعیت افزوده باز نشد"
        text: "این بخش بدون دوربین کار نمی‌کند. همین راهنما را در نمای سه‌بعدی هم می‌توانید ببینید."
        buttons: Action { id: close; objectName: "cameraClose"; text: "متوجه شدم" }

        BackBehaviour { backButton: close.ui }
    }
}
