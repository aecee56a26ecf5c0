import QtQuick
import Engine
import Shell
import ModelScene
import Scenes

// Every warning lamp, the most urgent first; a tap describes it.
DashboardMap {
    id: map

    readonly property real gap: 6
    property Item chosen
    // The lamp that the map was opened for, if any, described whenever the map is shown.
    property string contentHolder

    component Lamp: Card {
        id: lamp

        readonly property bool isChosen: (map.chosen ? map.chosen === lamp : contentHolder === map.contentHolder)
                                         && details.active
        readonly property alias picture: image.source
        property alias contentHolder: warning.contentHolder
        property string symbol

        objectName: contentHolder
        implicitWidth: Math.floor((grid.width - 4 * map.gap) / 5)
        implicitHeight: Math.min(implicitWidth, Math.floor((map.height * (map.isWide ? 1 : 0.46) - 3 * map.gap) / 4))
        radius: 14
        color: isChosen ? Theme.raised : "#0A0C14"
        border { width: isChosen ? 2 : 1; color: isChosen ? Theme.accent : Theme.raised }
        onClicked: map.chosen = lamp

        ClusterWarningButton { id: warning; description: details.ui; button: lamp.ui }
        ImageWidget { id: image; anchors { fill: parent; margins: 9 } source: Pack.Url(lamp.symbol) }
    }

    onActiveChanged: details.active = false

    UiObject {
        id: grid

        anchors.left: parent.left
        width: map.isWide ? map.width * 0.48 : map.width

        FlowLayoutGroup { spacing: Qt.point(map.gap, map.gap); childAlignment: Qt.AlignRight }

        Lamp { contentHolder: "lamp-brake"; symbol: "Images/Lamps/brake.svg" }
        Lamp { contentHolder: "lamp-oil"; symbol: "Images/Lamps/oil.svg" }
        Lamp { contentHolder: "lamp-temperature"; symbol: "Images/Lamps/temperature.svg" }
        Lamp { contentHolder: "lamp-battery"; symbol: "Images/Lamps/battery.svg" }
        Lamp { contentHolder: "lamp-airbag"; symbol: "Images/Lamps/airbag.svg" }
        Lamp { contentHolder: "lamp-seatbelt"; symbol: "Images/Lamps/seatbelt.svg" }
        Lamp { contentHolder: "lamp-door"; symbol: "Images/Lamps/door.svg" }
        Lamp { contentHolder: "lamp-engine"; symbol: "Images/Lamps/engine.svg" }
        Lamp { contentHolder: "lamp-abs"; symbol: "Images/Lamps/abs.svg" }
        Lamp { contentHolder: "lamp-stability"; symbol: "Images/Lamps/stability.svg" }
        Lamp { contentHolder: "lamp-steering"; symbol: "Images/Lamps/steering.svg" }
        Lamp { contentHolder: "lamp-tyre-pressure"; symbol: "Images/Lamps/tyre-pressure.svg" }
        Lamp { contentHolder: "lamp-fuel"; symbol: "Images/Lamps/fuel.svg" }
        Lamp { contentHolder: "lamp-washer"; symbol: "Images/Lamps/washer.svg" }
        Lamp { contentHolder: "lamp-immobiliser"; symbol: "Images/Lamps/immobiliser.svg" }
        Lamp { contentHolder: "lamp-turn-signal"; symbol: "Images/Lamps/turn-signal.svg" }
        Lamp { contentHolder: "lamp-cruise"; symbol: "Images/Lamps/cruise.svg" }
        Lamp { contentHolder: "lamp-fog"; symbol: "Images/Lamps/fog.svg" }
        Lamp { contentHolder: "lamp-low-beam"; symbol: "Images/Lamps/low-beam.svg" }
        Lamp { contentHolder: "lamp-high-beam"; symbol: "Images/Lamps/high-beam.svg" }
    }

    Item {
        anchors { fill: parent; topMargin: map.isWide ? 0 : grid.height + 10; leftMargin: map.isWide ? grid.width + 12 : 0 }

        Notice {
            anchors.centerIn: parent
            active: !details.active
            icon: "gauge"
            title: "کدام چراغ روشن است؟"
            text: "روی آن بزنید تا علت و راه چاره را ببینید."
        }
        DescriptionPanel {
            id: details

            // Each lamp's holder is named after its symbol.
            symbol: map.chosen?.picture
                    ?? (map.contentHolder ? Pack.Url("Images/Lamps/" + map.contentHolder.replace(/^lamp-/, "") + ".svg") : "")
            onCloseClicked: active = false
        }
    }

    // The lamp that the map was opened for stands in a group of its own, whose default toggle is that lamp's and is
    // switched on whenever the map is shown. The toggle is never seen.
    Toggle {
        active: map.contentHolder !== ""

        ToggleButtonUi { id: askedUi }
        ToggleHotspot { content: map.contentHolder; view: asked }
        HotspotToggleView {
            id: asked

            button: askedUi
            hasDescriptionUi: true
            descriptionUi: details.ui
            onSelect: map.chosen = null
        }
        HotspotToggleHandler { defaultButton: askedUi; buttons: [asked] }
    }
}
