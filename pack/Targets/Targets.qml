import Engine
import Scenes

// The parts of the car that the AR mode recognises.
WorldObject {
    ModelTarget { target: "Targets/engine.target"; rootContentHolder: "map-ar-engine" }
    ModelTarget { target: "Targets/dashboard.target"; rootContentHolder: "map-ar-dashboard" }
}
