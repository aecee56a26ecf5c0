/*
 * Turns mouse and touch events into presses, drags and taps, and builds the toggle and the slider
 * on top of them. A press becomes a drag once it has moved the platform's drag distance, and both
 * a release and a lost grab finish in EndGesture. Positions are stored in scene coordinates and
 * converted in Track when a signal is emitted.
 */
#include "Engine/Ui/Controls.h"

#include "Engine/Scene/Stage.h"

#include <QGuiApplication>
#include <QStyleHints>

namespace Engine {
namespace {

bool HasAreaAt(const QQuickItem& item, QPointF scenePoint)
{
    // A hidden or disabled item rules out everything inside it as well.
    if (!item.isVisible() || !item.isEnabled())
        return false;
    const bool isInside = item.contains(item.mapFromScene(scenePoint));
    if (isInside && qobject_cast<const PointerArea*>(&item))
        return true;
    // Children may lie outside their parent, so they are searched even where the parent misses the
    // point, unless it clips them.
    return (isInside || !item.clip()) && std::ranges::any_of(item.childItems(), [&](const QQuickItem* child) {
               return HasAreaAt(*child, scenePoint);
           });
}

} // namespace

PointerArea::PointerArea()
{
    setAcceptedMouseButtons(Qt::LeftButton);
    // Without this, Qt would not call childMouseEventFilter.
    setFiltersChildMouseEvents(true);
}

bool PointerArea::AnyAt(QPointF screenPoint)
{
    const Stage& stage = Stage::Current();
    return HasAreaAt(stage.Root(), stage.Flipped(screenPoint));
}

void PointerArea::mousePressEvent(QMouseEvent* event)
{
    _pressPosition = _lastPosition = event->scenePosition();
    setKeepMouseGrab(draggable);
    SetPressed(true);
    emit pointerDown(Track(_pressPosition));
}

void PointerArea::mouseMoveEvent(QMouseEvent* event)
{
    if (!_isDragging && IsDrag(event->scenePosition())) {
        _isDragging = true;
        // Starts from the press, not from the current point, so the first `dragged` carries the
        // whole distance moved so far as its delta.
        emit dragBegan(Track(_pressPosition));
    }
    if (_isDragging)
        emit dragged(Track(event->scenePosition()));
}

void PointerArea::mouseReleaseEvent(QMouseEvent* event)
{
    // Both flags have to be read before EndGesture clears them. A drag taken over from a child had
    // no press here, so it ends without `pointerUp`.
    const bool wasPressed = _isPressed;
    const bool isTap = wasPressed && !_isDragging && contains(event->position());
    EndGesture();
    if (wasPressed)
        emit pointerUp(Track(event->scenePosition()));
    if (isTap)
        OnTap();
}

void PointerArea::mouseUngrabEvent()
{
    EndGesture();
}

bool PointerArea::childMouseEventFilter(QQuickItem* child, QEvent* event)
{
    if (!draggable || (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseMove))
        return false;

    // What Qt makes of a touch has the type of a mouse event but not its class.
    auto* mouse = static_cast<QSinglePointEvent*>(event);
    if (event->type() == QEvent::MouseButtonPress) {
        _pressPosition = _lastPosition = mouse->scenePosition();
        return false;
    }
    // A draggable area inside this one keeps its grab from the press on, so the innermost one gets
    // the drag.
    if (child->keepMouseGrab() || !IsDrag(mouse->scenePosition()))
        return false;
    mouse->setExclusiveGrabber(mouse->point(0), this);
    setKeepMouseGrab(true);
    return true;
}

PointerEvent PointerArea::Track(QPointF scenePosition)
{
    const auto inUnits = [this](QPointF point) { return Stage::Current().Flipped(point) / ScreenScale(*this); };
    const QPointF position = inUnits(scenePosition);
    // The delta is measured from the previous call, so call this once for each position reported.
    return {position, position - inUnits(std::exchange(_lastPosition, scenePosition))};
}

bool PointerArea::IsDrag(QPointF scenePosition) const
{
    return draggable &&
           (scenePosition - _pressPosition).manhattanLength() >= QGuiApplication::styleHints()->startDragDistance();
}

void PointerArea::SetPressed(bool isPressed)
{
    if (std::exchange(_isPressed, isPressed) != isPressed)
        emit pressedChanged();
}

void PointerArea::EndGesture()
{
    setKeepMouseGrab(false);
    SetPressed(false);
    // Passing the last position again yields a delta of zero. The cleared flag keeps a second call
    // from emitting twice.
    if (std::exchange(_isDragging, false))
        emit dragEnded(Track(_lastPosition));
}

void Toggle::OnTap()
{
    if (_isOn && group && !group->allowSwitchOff)
        emit valueChanged(true);
    else
        SetIsOn(!_isOn);
}

void Toggle::componentComplete()
{
    PointerArea::componentComplete();
    // `isOn` may have been set before `group`, when there was no group to tell, so the group is
    // brought up to date here.
    SwitchOthersOff(false);
}

void Toggle::Set(bool isOn, bool withNotify)
{
    if (std::exchange(_isOn, isOn) == isOn)
        return;
    // Runs before this toggle's own signals, so their handlers find the previous toggle already
    // off.
    SwitchOthersOff(withNotify);
    emit isOnChanged();
    if (withNotify)
        emit valueChanged(isOn);
}

void Toggle::SwitchOthersOff(bool withNotify)
{
    if (!_isOn || !group)
        return;
    auto* last = qobject_cast<Toggle*>(std::exchange(group->_lastOn, this));
    if (last && last != this)
        last->Set(false, withNotify);
}

Slider::Slider()
{
    draggable = true;
    // A press alone moves the value, before any drag begins.
    connect(this, &PointerArea::pointerDown, this, &Slider::MoveTo);
    connect(this, &PointerArea::dragged, this, &Slider::MoveTo);
}

void Slider::SetValue(qreal value)
{
    value = std::clamp(value, 0.0, 1.0);
    if (std::exchange(_value, value) != value)
        emit valueChanged();
}

void Slider::MoveTo(const PointerEvent& event)
{
    // Multiplying by the scale undoes the division in Track. At a width of 200, a local x of 50
    // gives 0.25, and a finger beyond an edge is clamped to 0 or 1.
    SetValue(ScreenToLocal(*this, event.position * ScreenScale(*this)).x() / width());
    emit moved(_value);
}

} // namespace Engine
