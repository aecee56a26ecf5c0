import QtQuick
import QtQuick.Layouts
import Engine
import Shell
import Content
import Scenes

// A content page for a wide screen: one item at a time on a sheet, beside its medium or over the car.
ContentPage {
    id: page

    readonly property bool hasPicture: media.active || render.active

    bar.color: hasPicture ? Theme.background : Theme.glass
    bar.titleLabel.Layout.rightMargin: audio.active ? audio.width : 0
    mediaPanel: media.controller
    itemParent: scroll.list
    itemTemplate: Label {
        id: description

        objectName: "item"
        width: scroll.list.width
        wrap: true
        lineHeight: 1.2

        CanvasGroup { id: group }
        AnimationContentUi { canvasGroup: group; descriptionText: description }
    }
    view: SingleContentCollectionView {
        scrollRect: scroll
        progressUi: progress.ui
        nextButton: next.ui
        previousButton: previous.ui
        hasPanelTitle: true
        panelTitle: heading
        hasPositionChanger: true
        contentPositionHandler: placement
        hasDraggablePanel: true
        heightHandler: sizing
    }

    TouchBlocker { active: page.hasPicture; color: Theme.surface }

    Item {
        id: area

        anchors { fill: parent; topMargin: page.bar.height }

        // What the sheet leaves free: the wider side, or the room above a sheet in the middle.
        Item {
            id: stage

            readonly property real before: sheet.x
            readonly property real after: area.width - sheet.x - sheet.width
            readonly property bool isBeside: Math.abs(before - after) > 1

            x: isBeside && after > before ? sheet.x + sheet.width : 0
            width: isBeside ? Math.max(before, after) : area.width
            height: isBeside ? area.height : sheet.y

            MediaPanel {
                id: media

                anchors { fill: parent; margins: 10 }
                audioPlayer: audio.player
                renderPlayer: render.player
            }
            RenderPlayer { id: render; anchors.fill: media }
        }

        PointerArea {
            id: sheet

            objectName: "sheet"
            draggable: true
            anchorMin: Qt.point(0, 0)
            anchorMax: Qt.point(0, 0)
            pivot: Qt.point(0, 0)
            sizeOffset: Qt.size(270, 64)

            DraggableSnapPanel {
                id: snap

                canvasRectTransform: area
                mainPanel: sheet
                scrollView: scroll
                closedHeightSize: 64
                halfOpenStateRatio: 0.68
                fullOpenStateRatio: 0.98
                terminateState: Shell.PanelSizeState.Closed
                initializeWithAnimation: true
            }
            ContentPositionHandler { id: placement; padding: 12 }
            ContentHeightHandler { id: sizing; mediaController: media.controller; contentPanel: snap }

            Rectangle {
                anchors { fill: parent; bottomMargin: -radius }
                radius: 20
                color: Theme.background
                border.color: Theme.outline
            }
            PointerArea {
                id: handle

                objectName: "handle"
                width: parent.width
                height: 56
                draggable: true

                DraggableSnapPanelButton {
                    uiSizeChanger: snap
                    states: [Shell.PanelSizeState.Closed, Shell.PanelSizeState.HalfOpen, Shell.PanelSizeState.FullOpen]
                }
                Rectangle { anchors.horizontalCenter: parent.horizontalCenter; y: 6; width: 36; height: 4; radius: 2; color: Theme.outline }
                Label {
                    id: heading

                    anchors { fill: parent; topMargin: 10; leftMargin: 48; rightMargin: 48 }
                    horizontalAlignment: Text.AlignHCenter
                    wrap: true
                    maximumLineCount: 2
                    font.bold: true
                }
            }
            IconButton {
                id: previous

                objectName: "previous"
                anchors { left: parent.left; leftMargin: 4; bottom: handle.bottom }
                active: false
                icon: "chevron-right"
                iconColor: Theme.accent
            }
            IconButton {
                id: next

                objectName: "next"
                anchors { right: parent.right; rightMargin: 4; bottom: handle.bottom }
                active: false
                icon: "chevron-left"
                iconColor: Theme.accent
            }
            ItemProgress {
                id: progress

                anchors { top: handle.bottom; left: parent.left; right: parent.right; leftMargin: Theme.margin; rightMargin: Theme.margin }
            }
            ScrollList {
                id: scroll

                anchors { fill: parent; topMargin: 64 }
                interactive: false
                fadeColor: Theme.background
            }
        }
    }

    AudioBar {
        id: audio

        z: 2
        anchors { right: parent.right; rightMargin: 56; verticalCenter: page.bar.verticalCenter }
    }
}
