import QtQuick
import QtQuick.Layouts
import Engine
import Shell
import ModelScene
import Scenes

// What lies over the 3D scene: the labels, the bar, and the tabs, which move into the bar in landscape.
UiObject {
    id: page

    readonly property bool isLandscape: width > height
    readonly property StartingMaps maps: mapsSource.item ?? empty

    StartingMaps { id: empty }
    Loader { id: mapsSource; source: Pack.Url("Maps/StartingMaps.qml") }

    active: false
    anchors.fill: parent

    SimulationPageController {
        view: view
        rootTransform: controls
        outContentMap: page.maps.outside.contentHolder
        inContentMap: page.maps.inside.contentHolder
        engineContentMap: page.maps.engine.contentHolder
        dynamicUIManager: labels.manager
        layoutConfig: labels.configuration
    }
    SimulationPageUi { id: view; initialTab: outsideTab.ui; leftButtonsPanel: tabs; title: bar.titleLabel }
    // With every family on here, all of them are off on every other page.
    PageInputHandler { inputEvent: Gestures; isClickEnabled: true; isHoldEnabled: true; isDragEnabled: true; isZoomEnabled: true }

    component MapTab: ChipToggle {
        id: tab

        required property StartingMaps.Tab map

        text: map.title
        iconSource: map.icon && Pack.Url(map.icon)

        objectName: map.contentHolder
        Layout.fillWidth: true
        Layout.preferredWidth: 1

        onValueChanged: isOn => controller.ChangeView(isOn)

        SimulationViewController { id: controller; contentMap: tab.map.contentHolder; button: tab.ui }
    }

    TopFade { height: controls.y + bar.height + 20 }
    LabelLayer {
        id: labels

        leftInset: 6
        rightInset: 6
        topInset: controls.y + bar.height
        bottomInset: page.isLandscape ? 6 : tabs.height + Theme.margin + 6
    }
    UiObject {
        id: controls

        TopBar {
            id: bar

            backColor: Theme.glass
            actions: IconButton { objectName: "search"; icon: "search"; color: Theme.glass; onClicked: view.OpenSearch() }
            onBackClicked: view.Back()
        }
        PointerArea {
            id: tabs

            anchors.horizontalCenter: parent.horizontalCenter
            y: page.isLandscape ? (bar.height - height) / 2 : parent.height - height - Theme.margin
            width: 312
            height: page.isLandscape ? 48 : 52

            ToggleGroup { id: tabGroup }
            Rectangle { anchors.fill: parent; radius: height / 2; color: Theme.glass; border.color: Theme.outline }
            RowLayout {
                anchors { fill: parent; leftMargin: (tabs.height - 36) / 2; rightMargin: (tabs.height - 36) / 2 }
                spacing: 6

                MapTab {
                    id: outsideTab

                    map: page.maps.outside
                    group: tabGroup
                    isOn: true
                }
                MapTab {
                    id: insideTab

                    map: page.maps.inside
                    group: tabGroup
                }
                MapTab {
                    id: engineTab

                    map: page.maps.engine
                    group: tabGroup
                }
            }
        }
    }
}
