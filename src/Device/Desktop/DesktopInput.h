#pragma once

#include "Engine/InputActions.h"
#include "Engine/Tasks/Task.h"

class QTouchEvent;
class QWindow;

namespace Device {

/// Feeds the input actions from a window: real touch, the mouse as the first finger, the wheel as a pinch, Esc as back.
class DesktopInput : public QObject, public Engine::Lifetime {
public:
    DesktopInput(QWindow& window, Engine::InputActions& actions);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Finger {
        Engine::InputAction& contact;
        Engine::InputAction& position;
        std::optional<int> touchId;

        void MoveTo(QPointF windowPoint);
    };

    void Touch(const QTouchEvent& event);
    Engine::Task<> Pinch(QPointF center);

    Finger _primary;
    Finger _secondary;
    Engine::InputAction& _back;
    qreal _pendingNotches = 0;
    bool _isPinching = false;
};

} // namespace Device
