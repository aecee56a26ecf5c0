import QtQuick
import Engine
import Shell
import ModelScene
import Scenes

// The drawing of the instrument cluster, fitted into its parent. Its lamps come on colour by colour, as at ignition.
ImageWidget {
    id: face

    // Canvas units per unit of the drawing.
    readonly property real unit: width / 720
    readonly property alias redLamps: red
    readonly property alias amberLamps: amber
    readonly property alias greenLamps: green
    // Where a tapped lamp is described; without it the lamps take no taps.
    property ClusterDescriptionUi description

    // A figure of the display, which reads from left to right like the rest of the cluster; the text layer gives it
    // Persian digits.
    component Figure: Text {
        property point at
        property real size: 22
        property alias figure: shaping.text

        x: at.x * face.unit - width / 2
        y: at.y * face.unit - height / 2
        text: shaping.shownText
        color: Theme.text
        font.family: Theme.fontFamily
        font.bold: true
        font.pixelSize: Math.max(1, Math.round(size * face.unit))

        TextWidget { id: shaping; active: false }
    }
    component Numerals: Item {
        id: numerals

        property real centre
        property int count
        property int step

        Repeater {
            model: numerals.count

            Item {
                required property int index
                readonly property real angle: (240 * index / (numerals.count - 1) - 120) * Math.PI / 180

                Figure { at: Qt.point(numerals.centre + 83 * Math.sin(angle), 170 - 85 * Math.cos(angle)); figure: String(index * numerals.step) }
            }
        }
    }
    // Lamps of one colour, on a grid of two rows by ten; `places` count along the rows. A tap on a lit lamp describes it
    // in `description`.
    component Lamps: Graphic {
        id: lamps

        // Each lamp's holder is named after its symbol.
        property list<string> contentHolders
        property list<int> places

        Repeater {
            model: lamps.contentHolders.length

            Button {
                id: lamp

                required property int index
                readonly property int place: lamps.places[index]
                readonly property string holder: lamps.contentHolders[index]
                readonly property int column: place % 10
                readonly property int row: Math.floor(place / 10)

                objectName: "drawn-" + holder
                x: (600 - 60 * column) * face.unit
                y: (326 + 50 * row) * face.unit
                width: 60 * face.unit
                height: 50 * face.unit
                enabled: face.description !== null && lamps.color.a > 0

                ButtonUi { id: lampUi }
                ClusterWarningButton { description: face.description; contentHolder: lamp.holder; button: lampUi }
                PressShade {}
                ImageWidget {
                    anchors.centerIn: parent
                    width: Math.min(parent.width, parent.height) * 0.7
                    height: width
                    source: Pack.Url("Images/Lamps/" + lamp.holder.replace(/^lamp-/, "") + ".svg")
                    opacity: lamps.color.a
                }
            }
        }
    }

    source: Pack.Url("Images/cluster-face.svg")

    FitImageToParent {}
    GraphicsAnimator {
        graphicGroups: [
            GraphicGroup { graphics: [red]; fadeDuration: 0.2 },
            GraphicGroup { graphics: [amber]; fadeDuration: 0.2 },
            GraphicGroup { graphics: [green]; fadeDuration: 0.2 }
        ]
    }

    Numerals { centre: 156; count: 9; step: 1 }
    Numerals { centre: 564; count: 7; step: 40 }
    Figure { at: Qt.point(156, 244); figure: "°C"; size: 19; color: Theme.muted }
    Figure { at: Qt.point(564, 244); figure: "E · F"; size: 19; color: Theme.muted }
    Figure { at: Qt.point(360, 108); figure: "D"; size: 46; color: Theme.accent }
    Figure { at: Qt.point(360, 174); figure: "248.6"; size: 28 }
    Figure { at: Qt.point(360, 232); figure: "6.8 L"; size: 24; color: Theme.muted }

    Lamps {
        id: red

        contentHolders: ["lamp-brake", "lamp-oil", "lamp-temperature", "lamp-battery", "lamp-airbag", "lamp-seatbelt", "lamp-door"]
        places: [0, 1, 2, 3, 10, 11, 12]
    }
    Lamps {
        id: amber

        contentHolders: ["lamp-engine", "lamp-abs", "lamp-stability", "lamp-steering", "lamp-tyre-pressure", "lamp-fuel", "lamp-washer", "lamp-immobiliser"]
        places: [4, 5, 6, 7, 13, 14, 15, 16]
    }
    Lamps {
        id: green

        contentHolders: ["lamp-turn-signal", "lamp-cruise", "lamp-fog", "lamp-low-beam", "lamp-high-beam"]
        places: [8, 9, 17, 18, 19]
    }
}
