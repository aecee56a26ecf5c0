import Engine
import ModelScene

// A map on the real car. Every `Spot` declared inside it gets a label.
WorldObject {
    id: map

    active: false

    LevelController { hotspots: Array.from(map.children, child => child.hotspot).filter(Boolean) }
}
