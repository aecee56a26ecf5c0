import QtQuick
import Engine
import Content
import ModelScene
import Scenes

// The dashboard display: a 2D map of the pack above the map's own item, over which a lamp's voice-over plays.
UiObject {
    id: page

    active: false

    DashboardDisplayPageController {
        view: pageView
        hotspotPageParent: mapArea
        bookmark: toggle.bookmark
        contentController: collection
    }
    DashboardDisplayPageUi { id: pageView; title: bar.titleLabel; backButton: bar.backButton }
    AudioPlayerController { audioPlayer: audio.player }

    TouchBlocker { color: Theme.background }
    TopBar { id: bar; actions: BookmarkToggle { id: toggle; documentType: Content.DocumentType.DashboardDisplay } }

    Item {
        id: mapArea

        anchors { top: bar.bottom; bottom: foot.top; left: foot.left; right: foot.right; bottomMargin: 8 }
    }

    Item {
        id: foot

        anchors { bottom: parent.bottom; left: parent.left; right: parent.right; margins: Theme.margin; bottomMargin: 8 }
        height: Math.max(audio.height, note.active ? note.height : 0)

        UiObject {
            id: note

            objectName: "mapNote"
            width: parent.width
            implicitHeight: scroll.topPadding + scroll.list.height + scroll.bottomPadding
            opacity: audio.active ? 0 : 1
            active: false

            MinMaxContentSizeFitter { verticalFit: true; minHeight: 48; maxHeight: 96 }
            ContentCollectionController { id: collection; contentFactory: factory; contentView: noteView }
            SingleContentCollectionView { id: noteView; scrollRect: scroll; progressUi: progress.ui }
            ItemProgress { id: progress; active: false }
            ContentFactory {
                id: factory

                scrollableUiParent: scroll.list
                mediaPanelController: media.controller
                normalDescriptionUiTemplate: UiObject {
                    objectName: "item"
                    width: scroll.list.width
                    height: words.height

                    CanvasGroup { id: group }
                    NormalContentUi { canvasGroup: group; titleText: heading; descriptionText: description }
                    Column {
                        id: words

                        width: parent.width

                        Label { id: heading; width: parent.width; font.pixelSize: Theme.captionSize; font.bold: true }
                        Label {
                            id: description

                            width: parent.width
                            wrap: true
                            color: Theme.muted
                            font.pixelSize: Theme.captionSize
                        }
                    }
                }
            }

            Rectangle { anchors.fill: parent; radius: Theme.radius; color: Theme.surface }
            Item {
                id: figure

                anchors { left: parent.left; top: parent.top; bottom: parent.bottom; margins: 6 }
                width: media.active ? 96 : 36

                Icon { anchors.centerIn: parent; visible: !media.active; name: "info"; size: 22; color: Theme.accent }
                MediaPanel { id: media; anchors.fill: parent; audioPlayer: audio.player }
            }
            ScrollList {
                id: scroll

                anchors { left: figure.right; right: parent.right; top: parent.top; bottom: parent.bottom; rightMargin: 8 }
                sidePadding: 4
                topPadding: 7
                bottomPadding: 7
                fadeColor: Theme.surface
            }
        }
        AudioBar { id: audio; anchors.verticalCenter: parent.verticalCenter; width: parent.width }
    }
}
