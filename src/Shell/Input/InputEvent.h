#pragma once

#include "Engine/Scene/Component.h"

#include <QPointF>

namespace Shell {

/// The families of gestures that get through to listeners.
struct GestureFamilies {
    bool isClickEnabled = false;
    bool isHoldEnabled = false;
    bool isDragEnabled = false;
    bool isPanEnabled = false;
    bool isZoomEnabled = false;
};

/// The channel through which every gesture reaches its listeners, in screen pixels and seconds. All scenes share one.
/// The recogniser decides every two-finger gesture as a pinch, so nothing raises the pan family yet; it is switched and
/// announced like the others for listeners that want it.
class InputEvent : public QObject, public GestureFamilies {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isClickEnabled MEMBER isClickEnabled)
    Q_PROPERTY(bool isHoldEnabled MEMBER isHoldEnabled)
    Q_PROPERTY(bool isDragEnabled MEMBER isDragEnabled)
    Q_PROPERTY(bool isPanEnabled MEMBER isPanEnabled)
    Q_PROPERTY(bool isZoomEnabled MEMBER isZoomEnabled)

public:
    void InvokeTap(QPointF position, float duration);
    void InvokeHold(QPointF position);
    void InvokeDragStart(QPointF position);
    void InvokeDrag(QPointF position, QPointF delta);
    void InvokeDragEnd(QPointF position);
    void InvokePanStart(QPointF center);
    void InvokePan(QPointF center, QPointF delta);
    void InvokePanEnd();
    void InvokeZoomStart(float distance, QPointF center);
    void InvokeZoom(float distance, float scale, QPointF center);
    void InvokeZoomEnd();

signals:
    void tap(QPointF position, float duration);
    void hold(QPointF position);
    void dragStart(QPointF position);
    void drag(QPointF position, QPointF delta);
    void dragEnd(QPointF position);
    void panStart(QPointF center);
    void pan(QPointF center, QPointF delta);
    void panEnd();
    void zoomStart(float distance, QPointF center);
    /// `scale` is the distance against that of the previous frame.
    void zoom(float distance, float scale, QPointF center);
    void zoomEnd();
};

/// Gives the channel its flags while its page is shown, and their opposites when the page goes away.
class PageInputHandler : public Engine::Component, private GestureFamilies {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Shell::InputEvent* inputEvent MEMBER inputEvent)
    Q_PROPERTY(bool isClickEnabled MEMBER isClickEnabled)
    Q_PROPERTY(bool isHoldEnabled MEMBER isHoldEnabled)
    Q_PROPERTY(bool isDragEnabled MEMBER isDragEnabled)
    Q_PROPERTY(bool isPanEnabled MEMBER isPanEnabled)
    Q_PROPERTY(bool isZoomEnabled MEMBER isZoomEnabled)

protected:
    void OnEnabled() override { Apply(true); }
    void OnDisabled() override { Apply(false); }

private:
    void Apply(bool isShown);

    InputEvent* inputEvent = nullptr;
};

} // namespace Shell
