pragma Singleton
import Shell

// The gesture channel of all scenes. Everything is off until a page's `PageInputHandler` switches it on.
InputEvent {}
