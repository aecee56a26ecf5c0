#pragma once

#include "Engine/Scene/Component.h"

namespace Shell {

/// Spins its object for as long as it is enabled.
class RotateObject : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double rotationDuration MEMBER rotationDuration)

protected:
    void OnUpdate() override;
    void OnDisabled() override;

private:
    double rotationDuration = 1;
};

} // namespace Shell
