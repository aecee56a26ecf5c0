/*
 * Turns the window's mouse, touch, wheel and Escape events into the input actions for two fingers
 * and for going back. Mouse and touch set the finger actions directly, while the wheel gathers
 * notches that `Pinch` spends over several frames as two fingers moving apart or together.
 * `_isPinching` keeps the mouse from moving the first finger meanwhile. Events are passed on to
 * the window, except Escape, which is consumed.
 */
#include "Device/Desktop/DesktopInput.h"

#include "Engine/Scene/Stage.h"
#include "Engine/Tasks/Waits.h"

#include <QPointerEvent>
#include <QWindow>

namespace Device {
namespace {

constexpr qreal ScalePerNotch = 1.15;
constexpr qreal AnglePerNotch = 120;
constexpr qreal PinchStartSpread = 50;

} // namespace

DesktopInput::DesktopInput(QWindow& window, Engine::InputActions& actions)
    : _primary{actions.Find("Touch", "PrimaryContact"), actions.Find("Touch", "PrimaryPosition")},
      _secondary{actions.Find("Touch", "SecondaryContact"), actions.Find("Touch", "SecondaryPosition")},
      _back(actions.Find("UI", "Back"))
{
    window.installEventFilter(this);
}

bool DesktopInput::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        // Mouse events that stem from a touch screen are left out, as `Touch` handles those
        // fingers.
        if (const auto& mouse = static_cast<QMouseEvent&>(*event);
            !_isPinching && mouse.deviceType() != QInputDevice::DeviceType::TouchScreen) {
            _primary.MoveTo(mouse.position());
            _primary.contact.SetPressed(mouse.buttons().testFlag(Qt::LeftButton));
        }
        return false;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        Touch(static_cast<QTouchEvent&>(*event));
        return false;
    case QEvent::Wheel:
        // A held button already stands for a finger, so the wheel cannot start a pinch then.
        if (const auto& wheel = static_cast<QWheelEvent&>(*event); _isPinching || !wheel.buttons()) {
            // A delta of 240 adds two notches; a pinch under way picks them up itself.
            _pendingNotches += wheel.angleDelta().y() / AnglePerNotch;
            if (!_isPinching)
                Pinch(wheel.position());
        }
        return false;
    case QEvent::KeyPress:
        if (const auto& key = static_cast<QKeyEvent&>(*event); key.key() == Qt::Key_Escape) {
            // Auto-repeat never presses, so holding the key goes back once.
            _back.SetPressed(!key.isAutoRepeat());
            _back.SetPressed(false);
            return true;
        }
        return false;
    default:
        return false;
    }
}

void DesktopInput::Finger::MoveTo(QPointF windowPoint)
{
    position.SetPosition(Engine::Stage::Current().Flipped(windowPoint));
}

void DesktopInput::Touch(const QTouchEvent& event)
{
    for (const QEventPoint& point : event.points()) {
        if (point.state() != QEventPoint::Pressed)
            continue;
        // A new touch takes the first finger if free, else the second; a third is ignored. If the
        // first lifts, the second keeps its role and the next touch becomes the first.
        if (Finger& free = _primary.touchId ? _secondary : _primary; !free.touchId)
            free.touchId = point.id();
    }
    for (Finger* finger : {&_primary, &_secondary}) {
        // A finger without a touch has no number, which matches no point.
        const auto point = std::ranges::find(event.points(), finger->touchId, &QEventPoint::id);
        const bool isKnown = point != event.points().end();
        if (isKnown)
            finger->MoveTo(point->position());
        // Cleared before the contact is set, so the release shows in this same event.
        if (event.type() == QEvent::TouchCancel || (isKnown && point->state() == QEventPoint::Released))
            finger->touchId.reset();
        finger->contact.SetPressed(finger->touchId.has_value());
    }
}

Engine::Task<> DesktopInput::Pinch(QPointF center)
{
    qreal spread = PinchStartSpread;
    const auto placeFingers = [&] {
        _primary.MoveTo(center - QPointF(spread, 0));
        _secondary.MoveTo(center + QPointF(spread, 0));
    };

    // Set before the first wait, so further wheel events add notches instead of starting a second
    // pinch.
    _isPinching = true;
    placeFingers();
    _primary.contact.SetPressed(true);
    _secondary.contact.SetPressed(true);
    // As with real fingers, a pinch takes two frames to begin.
    co_await Engine::NextFrame();
    co_await Engine::NextFrame();
    while (_pendingNotches != 0) {
        // Each notch multiplies the spread, so up and down cancel out: from 50, two notches up
        // give about 66 and one down about 43. The count is emptied here, and the pinch ends after
        // a frame that brings no more.
        spread *= std::pow(ScalePerNotch, std::exchange(_pendingNotches, 0));
        placeFingers();
        co_await Engine::NextFrame();
    }
    // The first finger lifts first, or it would count as a tap.
    _primary.contact.SetPressed(false);
    _secondary.contact.SetPressed(false);
    _isPinching = false;
}

} // namespace Device
