import Engine
import Scenes

WorldObject {
    ModelTarget { target: "Targets/engine.target"; rootContentHolder: "ar-engine" }
}
