#pragma once

#include "Engine/Scene/Component.h"

namespace ModelScene {

/// Keeps a flat sprite turned towards the main camera.
class BillboardSprite : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnLateUpdate() override;
};

} // namespace ModelScene
