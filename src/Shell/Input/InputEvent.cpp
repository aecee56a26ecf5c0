/*
 * Passes gestures on as signals while their family is switched on. The flag is read at each call,
 * so a family switched off in the middle of a gesture gets no end signal either. PageInputHandler
 * writes the flags as its page comes and goes.
 */
#include "Shell/Input/InputEvent.h"

namespace Shell {

void InputEvent::InvokeTap(QPointF position, float duration)
{
    if (isClickEnabled)
        emit tap(position, duration);
}

void InputEvent::InvokeHold(QPointF position)
{
    if (isHoldEnabled)
        emit hold(position);
}

void InputEvent::InvokeDragStart(QPointF position)
{
    if (isDragEnabled)
        emit dragStart(position);
}

void InputEvent::InvokeDrag(QPointF position, QPointF delta)
{
    if (isDragEnabled)
        emit drag(position, delta);
}

void InputEvent::InvokeDragEnd(QPointF position)
{
    if (isDragEnabled)
        emit dragEnd(position);
}

void InputEvent::InvokePanStart(QPointF center)
{
    if (isPanEnabled)
        emit panStart(center);
}

void InputEvent::InvokePan(QPointF center, QPointF delta)
{
    if (isPanEnabled)
        emit pan(center, delta);
}

void InputEvent::InvokePanEnd()
{
    if (isPanEnabled)
        emit panEnd();
}

void InputEvent::InvokeZoomStart(float distance, QPointF center)
{
    if (isZoomEnabled)
        emit zoomStart(distance, center);
}

void InputEvent::InvokeZoom(float distance, float scale, QPointF center)
{
    if (isZoomEnabled)
        emit zoom(distance, scale, center);
}

void InputEvent::InvokeZoomEnd()
{
    if (isZoomEnabled)
        emit zoomEnd();
}

void PageInputHandler::Apply(bool isShown)
{
    if (!inputEvent)
        return;
    // Equality keeps the page's flag when shown and inverts it when hidden: true gives true, then
    // false; false gives false, then true. The values the channel had before are not restored.
    inputEvent->isClickEnabled = isClickEnabled == isShown;
    inputEvent->isHoldEnabled = isHoldEnabled == isShown;
    inputEvent->isDragEnabled = isDragEnabled == isShown;
    inputEvent->isPanEnabled = isPanEnabled == isShown;
    inputEvent->isZoomEnabled = isZoomEnabled == isShown;
}

} // namespace Shell
