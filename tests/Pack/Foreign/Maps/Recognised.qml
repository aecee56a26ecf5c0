import Engine
import ModelScene

// What is labelled on the real engine once it is recognised. Every `Mark` inside it gets a label.
WorldObject {
    id: recognised

    active: false

    LevelController { hotspots: Array.from(recognised.children, child => child.hotspot).filter(Boolean) }
}
