import QtQuick
import QtQuick.Layouts
import Engine
import Shell
import ModelScene
import Scenes

// The instrument cluster: each gauge opens its page, a lamp tells about itself, the list of lamps opens their own map,
// and the chips explain their colours.
DashboardMap {
    id: map

    // A part of the drawing that can be tapped, marked by a dot; both in the drawing's units.
    component Zone: Button {
        id: zone

        property alias content: hotspot.content
        property rect area
        property point mark

        objectName: content
        x: area.x * face.unit
        y: area.y * face.unit
        width: area.width * face.unit
        height: area.height * face.unit

        ClickButtonUi { id: zoneUi }
        HotspotButtonView { id: zoneView; button: zoneUi }
        PageHotspot { id: hotspot; view: zoneView }
        PressShade {}
        Rectangle {
            x: (zone.mark.x - zone.area.x) * face.unit - width / 2
            y: (zone.mark.y - zone.area.y) * face.unit - height / 2
            width: 18
            height: 18
            radius: 9
            color: Qt.alpha(Theme.accent, 0.3)

            Rectangle { x: 4; y: 4; width: 10; height: 10; radius: 5; color: Theme.accent; border { width: 1.5; color: Theme.text } }
        }
    }

    // Lights the lamps' window in one colour.
    component Glow: UiObject {
        id: glow

        readonly property alias panel: glowPanel
        property color color

        x: 34 * face.unit
        y: 320 * face.unit
        width: 652 * face.unit
        height: 112 * face.unit
        active: false
        opacity: 0
        states: [
            State { name: "lit"; PropertyChanges { glow.opacity: 1 } },
            State { name: "dark" }
        ]
        transitions: [
            Transition { to: "lit"; NumberAnimation { property: "opacity"; duration: 200 } },
            Transition {
                to: "dark"

                SequentialAnimation {
                    NumberAnimation { property: "opacity"; duration: 200 }
                    ScriptAction { script: glowPanel.OnCloseAnimationComplete() }
                }
            }
        ]

        AnimatorPanel { id: glowPanel; animator: glow; openAnimationName: "lit"; closeAnimationName: "dark" }
        Rectangle { anchors.fill: parent; radius: 36 * face.unit; color: Qt.alpha(glow.color, 0.1); border.color: glow.color }
    }

    component Chip: ChipToggle { Layout.fillWidth: true; Layout.preferredWidth: 1 }
    component ColourChip: Chip {
        id: chip

        readonly property alias view: chipView
        property alias content: colourHotspot.content
        property Graphic lamps
        property Panel glow

        objectName: content

        ToggleHotspot { id: colourHotspot; view: chipView }
        HotspotToggleView {
            id: chipView

            button: chip.ui
            graphics: [chip.lamps]
            hasDescriptionUi: true
            descriptionUi: details.ui
            hasExternalPanel: true
            externalPanel: chip.glow
        }
    }

    ToggleGroup { id: colours }
    HotspotToggleHandler { defaultButton: all.ui; buttons: [red.view, amber.view, green.view] }

    Item {
        id: picture

        anchors.left: parent.left
        width: map.isWide ? Math.min(map.width * 0.6, map.height * 1.6) : map.width
        height: map.isWide ? map.height : width / 1.6

        ClusterFace {
            id: face

            description: details.ui
            Glow { id: redGlow; color: Theme.danger }
            Glow { id: amberGlow; color: Theme.warning }
            Glow { id: greenGlow; color: "#4CD97B" }

            Zone { content: "tachometer"; area: Qt.rect(18, 30, 276, 185); mark: Qt.point(156, 32) }
            Zone { content: "temperature-gauge"; area: Qt.rect(60, 215, 192, 100); mark: Qt.point(246, 276) }
            Zone { content: "trip-computer"; area: Qt.rect(300, 50, 120, 220); mark: Qt.point(360, 62) }
            Zone { content: "speedometer"; area: Qt.rect(426, 30, 276, 185); mark: Qt.point(564, 32) }
            Zone { content: "fuel-gauge"; area: Qt.rect(468, 215, 192, 100); mark: Qt.point(474, 276) }
        }
    }

    ColumnLayout {
        anchors { fill: parent; topMargin: map.isWide ? 0 : picture.height + 8; leftMargin: map.isWide ? picture.width + 12 : 0 }
        spacing: 4

        ListRow {
            id: lampsRow

            objectName: "allLamps"
            // Beside the drawing, a lamp's description needs its room.
            active: !map.isWide || !details.active || !details.isOfALamp
            Layout.fillWidth: true
            icon: "warning"
            title: "چراغ‌های هشدار"
            subTitle: "علت و راه چاره"

            HotspotButtonView { id: lampsView; button: lampsRow.ui }
            PageHotspot { content: "warning-lamps"; view: lampsView }
        }
        RowLayout {
            Layout.fillHeight: false
            spacing: 6

            Chip { id: all; objectName: "allColours"; group: colours; text: "همه" }
            ColourChip { id: red; content: "colour-red"; group: colours; text: "قرمز"; lamps: face.redLamps; glow: redGlow.panel }
            ColourChip { id: amber; content: "colour-amber"; group: colours; text: "زرد"; lamps: face.amberLamps; glow: amberGlow.panel }
            ColourChip { id: green; content: "colour-green"; group: colours; text: "سبز"; lamps: face.greenLamps; glow: greenGlow.panel }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Label {
                anchors { top: parent.top; topMargin: 12 }
                width: parent.width
                visible: !details.active
                wrap: true
                horizontalAlignment: Text.AlignHCenter
                color: Theme.muted
                font.pixelSize: 13
                text: "رنگ هر چراغ می‌گوید چقدر فوری است.\nرنگی را برگزینید تا معنی آن را ببینید."
            }
            DescriptionPanel { id: details; onCloseClicked: all.ui.SetState(true, true) }
        }
    }
}
