#pragma once

#include "Engine/Ui/Graphics.h"

namespace Shell {

/// Draws nothing, and keeps touches and the wheel from whatever lies under it.
class InvisibleRaycastTargetGraphic : public Engine::Graphic {
    Q_OBJECT
    QML_ELEMENT

public:
    InvisibleRaycastTargetGraphic()
    {
        setAcceptedMouseButtons(Qt::AllButtons);
        setAcceptHoverEvents(true);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void wheelEvent(QWheelEvent* event) override { event->accept(); }
};

} // namespace Shell
