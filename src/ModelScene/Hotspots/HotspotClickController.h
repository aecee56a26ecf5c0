#pragma once

#include "Engine/Subscriptions.h"

#include <QPointF>

namespace Shell {
class ICameraHub;
class InputEvent;
} // namespace Shell

namespace ModelScene {

/// Turns a tap on the screen into a click on the nearest 3D hotspot view under it.
class HotspotClickController : public QObject {
public:
    HotspotClickController(Engine::Ref<Shell::ICameraHub> cameraHub, Shell::InputEvent* inputEvent);

    void Activate();
    void Deactivate() { _taps.Clear(); }

private:
    void OnTap(QPointF position, float duration);

    Engine::Ref<Shell::ICameraHub> _cameraHub;
    Shell::InputEvent* _inputEvent;
    Engine::Subscriptions _taps;
};

} // namespace ModelScene
