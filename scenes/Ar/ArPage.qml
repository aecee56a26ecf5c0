import QtQuick
import QtQuick.Layouts
import Engine
import Shell
import ModelScene
import Scenes

// What lies over the camera's picture: the labels, the bar with the torch, and the warning while nothing is recognised.
UiObject {
    id: page

    readonly property ArHint hint: hintSource.item ?? plainHint

    ArHint { id: plainHint }
    Loader { id: hintSource; source: Pack.Has("Targets/Hint.qml") ? Pack.Url("Targets/Hint.qml") : "" }

    active: false
    anchors.fill: parent

    ArPageController {
        view: view
        rootTransform: controls
        dynamicUIManager: labels.manager
        layoutConfig: labels.configuration
    }
    ArPageUi { id: view; detectionWarningPanel: warning }
    ArCameraFlash { flashlightToggleButton: torch.ui }
    ArCameraStatus { id: camera }
    // With every family on here, all of them are off on every other page.
    PageInputHandler { inputEvent: Gestures; isClickEnabled: true; isHoldEnabled: true; isDragEnabled: true; isZoomEnabled: true }

    component Note: Rectangle {
        property alias text: words.text

        anchors.horizontalCenter: parent.horizontalCenter
        width: words.width + 28
        height: 28
        radius: height / 2
        color: Theme.glass

        Label { id: words; anchors.centerIn: parent; color: Theme.warning; font.pixelSize: Theme.captionSize }
    }

    TopFade { height: controls.y + bar.height + 20 }
    LabelLayer {
        id: labels

        topInset: controls.y + bar.height
        bottomInset: 28 + Theme.margin + 6
    }
    UiObject {
        id: controls

        UiObject {
            id: warning

            objectName: "detection-warning"
            anchors { fill: parent; topMargin: bar.height; bottomMargin: 28 + Theme.margin + Theme.spacing }

            ColumnLayout {
                anchors.fill: parent

                Item {
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    Icon {
                        anchors.centerIn: parent
                        size: Math.min(260, parent.height)
                        name: camera.hasFailed || camera.isMissing ? "" : "viewfinder"
                    }
                }
                Rectangle {
                    Layout.alignment: Qt.AlignHCenter
                    implicitWidth: Math.min(400, page.width - 2 * Theme.margin)
                    implicitHeight: advice.implicitHeight + 28
                    radius: Theme.radius
                    color: Theme.glass
                    border.color: Theme.outline

                    RowLayout {
                        id: advice

                        anchors { fill: parent; margins: 14 }
                        spacing: 12

                        IconBadge {
                            icon: camera.hasFailed || camera.isMissing ? "warning" : "car"
                            iconColor: camera.hasFailed || camera.isMissing ? Theme.warning : Theme.accent
                        }
                        ColumnLayout {
                            spacing: 2

                            Label {
                                Layout.fillWidth: true
                                font.bold: true
                                objectName: "camera-advice"
                                text: camera.isMissing ? "نه دوربینی هست و نه فیلم نمونه‌ای"
                                    : camera.hasFailed ? "دوربین در دسترس نیست" : "خودرو هنوز شناسایی نشده است"
                            }
                            Label {
                                Layout.fillWidth: true
                                wrap: true
                                color: Theme.muted
                                font.pixelSize: Theme.captionSize
                                text: camera.isMissing ? "این دستگاه دوربینی ندارد و این راهنما فیلم نمونه‌ای همراه ندارد. با دکمه‌ی بازگشت از این بخش خارج شوید."
                                    : camera.hasFailed ? "دوربین را بررسی کنید و دوباره وارد این بخش شوید."
                                    : page.hint.text
                            }
                        }
                    }
                }
            }
        }
        TopBar {
            id: bar

            title: "واقعیت افزوده"
            backColor: Theme.glass
            actions: IconToggle {
                id: torch

                objectName: "torch"
                activeIcon: "torch-on"
                inactiveIcon: "torch-off"
                activeIconColor: Theme.textOnAccent
                activeColor: Theme.accent
                inactiveColor: Theme.glass
            }
            onBackClicked: view.Back()
        }
        Note { objectName: "no-torch"; y: bar.height; visible: torch.isOn && !camera.hasTorch; text: "این دوربین چراغ‌قوه ندارد" }
        Note {
            objectName: "sample-footage"
            y: parent.height - height - Theme.margin
            visible: camera.isSample
            text: "دوربینی پیدا نشد؛ فیلم نمونه پخش می‌شود"
        }
    }
}
