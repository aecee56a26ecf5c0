import Engine
import ModelScene

// A part of the real car that can be recognised: the pack's file that describes it, and the holder of its map.
WorldObject {
    property alias target: observer.target
    property alias rootContentHolder: loader.rootContentHolder

    ModelTargetObserver { id: observer }
    ModelTargetHotspotLoader { id: loader }
}
