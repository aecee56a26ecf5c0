import Scenes

StartingMaps {
    outside { contentHolder: "view-engine"; title: "موتور"; icon: "Images/tab-engine.svg" }
    inside { contentHolder: "view-box"; title: "جعبه"; icon: "Images/tab-box.svg" }
    engine { contentHolder: "view-top"; title: "از بالا"; icon: "Images/tab-top.svg" }
}
