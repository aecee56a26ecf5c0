import QtQuick
import Engine
import Content
import Scenes

// A content page for an upright screen: the focused item's medium on a stage, and all texts in a list below it.
ContentPage {
    id: page

    readonly property real shortestItem: 64

    view: MultiContentCollectionView { scrollRect: scroll; progressUi: progress.ui }
    mediaPanel: media.controller
    itemParent: list
    itemTemplate: UiObject {
        objectName: "item"
        x: Theme.margin
        width: list.width - 2 * Theme.margin
        height: Math.max(page.shortestItem, words.height)

        CanvasGroup { id: group }
        NormalContentUi { canvasGroup: group; titleText: heading; descriptionText: description }
        Column {
            id: words

            width: parent.width
            spacing: 6

            Label {
                id: heading

                width: parent.width
                wrap: true
                color: Theme.accent
                font.pixelSize: Theme.titleSize
                font.bold: true
            }
            Label { id: description; width: parent.width; wrap: true; lineHeight: 1.25; font.pixelSize: 15 }
        }
    }

    TouchBlocker { color: Theme.background }

    // Its size is fixed, since a viewport that changed with the focus would move the focus again.
    Rectangle {
        id: stage

        y: page.bar.height
        width: parent.width
        // Room for a picture of the media's shape at the full width, and for a video's controls below it.
        height: Math.min(Math.round(width * 0.625 + media.controlsHeight), Math.round(parent.height * 0.44))
        color: Theme.surface

        IconBadge { anchors.centerIn: parent; visible: !media.active; icon: audio.active ? "sound" : "car"; size: 88 }
        MediaPanel { id: media; anchors.fill: parent; audioPlayer: audio.player; renderPlayer: render.player }
        RenderPlayer { id: render; anchors.fill: parent }
    }

    ItemProgress {
        id: progress

        anchors { top: stage.bottom; left: parent.left; right: parent.right; margins: Theme.margin; topMargin: 12 }
    }

    // The focus line lies a seventh of its height down, where opening at an item puts that item, and the fade hides
    // what is left above the line of the item before. The first item begins at the top; the padding below lets the last
    // one reach the line.
    ScrollList {
        id: scroll

        objectName: "items"
        anchors { top: progress.bottom; topMargin: 4; bottom: parent.bottom; left: parent.left; right: parent.right }
        // A drag moves the list as far as the finger went, and no further, so that no section is carried past.
        flings: false
        fadeHeight: Math.max(0, height / 7 - 4)
        fadeSolid: fadeHeight > 0 ? Math.max(0, height / 7 - list.spacing / 2) / fadeHeight : 0
        content: Column {
            id: list

            topPadding: 12
            bottomPadding: scroll.height * 6 / 7 - page.shortestItem
            spacing: 28
        }
    }

    AudioBar {
        id: audio

        anchors { bottom: parent.bottom; left: parent.left; right: parent.right; margins: Theme.margin; bottomMargin: 12 }
    }
}
