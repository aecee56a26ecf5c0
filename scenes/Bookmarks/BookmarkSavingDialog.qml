import QtQuick
import Engine
import Shell
import Content
import Scenes

// Tells the owner, once in a run, that the bookmarks cannot be stored and will be gone when the app closes.
UiObject {
    anchors.fill: parent

    BookmarkSavingNotice { id: notice; panel: shade }

    TouchBlocker {
        id: shade

        objectName: "bookmarkSavingNotice"
        active: false
        color: Theme.scrim

        DialogBox {
            icon: "warning"
            title: "نشان‌ها ذخیره نمی‌شوند"
            text: "برنامه نمی‌تواند در حافظه‌ی گوشی بنویسد. نشان‌هایی که می‌گذارید تا بسته شدن برنامه می‌مانند و پس از آن از دست می‌روند."
            buttons: TextButton {
                id: close

                objectName: "bookmarkSavingNoticeClose"
                width: parent.width
                text: "متوجه شدم"
                onClicked: notice.Close()
            }

            BackBehaviour { backButton: close.ui }
        }
    }
}
