import QtQml

// What the AR page asks of the user while nothing is recognised: where to hold the camera on this car. The pack's
// Targets/Hint.qml, if it has one, is one of these.
QtObject {
    property string text: "دوربین را رو به بخشی از خودرو بگیرید که این راهنما می‌شناسد و کمی ثابت نگه دارید."
}
