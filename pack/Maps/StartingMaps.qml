import Scenes

// The tabs of the 3D page.
StartingMaps {
    outside { contentHolder: "map-outside"; title: "بیرون"; icon: "Images/tab-outside.svg" }
    inside { contentHolder: "map-inside"; title: "کابین"; icon: "Images/tab-inside.svg" }
    engine { contentHolder: "map-engine"; title: "موتور"; icon: "Images/tab-engine.svg" }
}
