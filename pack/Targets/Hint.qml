import Scenes

// Where to hold the camera, on the parts that Targets.qml lists.
ArHint { text: "دوربین را رو به محفظه‌ی موتور یا داشبورد بگیرید و کمی ثابت نگه دارید." }
