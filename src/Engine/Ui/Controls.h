#pragma once

#include "Engine/Ui/UiObject.h"

namespace Engine {

/// Where the finger is, from the screen's bottom-left corner, and how far it has just moved; in canvas units.
struct PointerEvent {
    QPointF position;
    QPointF delta;
};

/// Takes the presses on its rectangle. A draggable one also takes over a drag that begins on a widget inside it; any
/// other gives the press up to a scroll view around it.
class PointerArea : public UiObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool pressed READ IsPressed NOTIFY pressedChanged)
    Q_PROPERTY(bool draggable MEMBER draggable)

public:
    PointerArea();
    bool IsPressed() const { return _isPressed; }

    /// Whether a press on that screen point would go to a widget.
    static bool AnyAt(QPointF screenPoint);

signals:
    void pressedChanged();
    void pointerDown(const Engine::PointerEvent& event);
    void dragBegan(const Engine::PointerEvent& event);
    void dragged(const Engine::PointerEvent& event);
    void dragEnded(const Engine::PointerEvent& event);
    void pointerUp(const Engine::PointerEvent& event);

protected:
    /// Runs when a press that was no drag is released inside the rectangle.
    virtual void OnTap() {}

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    bool childMouseEventFilter(QQuickItem* child, QEvent* event) override;

    bool draggable = false;

private:
    PointerEvent Track(QPointF scenePosition);
    bool IsDrag(QPointF scenePosition) const;
    void SetPressed(bool isPressed);
    void EndGesture();

    QPointF _pressPosition;
    QPointF _lastPosition;
    bool _isPressed = false;
    bool _isDragging = false;
};

/// A push button. `enabled` says whether the user can press it.
class Button : public PointerArea {
    Q_OBJECT
    QML_ELEMENT

signals:
    void clicked();

protected:
    void OnTap() override { emit clicked(); }
};

class Toggle;

/// Keeps at most one of its toggles on.
class ToggleGroup : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool allowSwitchOff MEMBER allowSwitchOff)

private:
    friend Toggle;

    /// Without it, a tap on the toggle that is on leaves it on and announces that again.
    bool allowSwitchOff = false;
    QPointer<QObject> _lastOn;
};

/// A two-state button. Looks follow `isOn`; `valueChanged` is the event, and can be left out.
class Toggle : public PointerArea {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isOn READ IsOn WRITE SetIsOnWithoutNotify NOTIFY isOnChanged)
    Q_PROPERTY(Engine::ToggleGroup* group MEMBER group)

public:
    bool IsOn() const { return _isOn; }
    void SetIsOn(bool isOn) { Set(isOn, true); }
    void SetIsOnWithoutNotify(bool isOn) { Set(isOn, false); }

signals:
    void isOnChanged();
    void valueChanged(bool isOn);

protected:
    void OnTap() override;
    void componentComplete() override;

private:
    void Set(bool isOn, bool withNotify);
    void SwitchOthersOff(bool withNotify);

    ToggleGroup* group = nullptr;
    bool _isOn = false;
};

/// A value from 0 at its left edge to 1 at its right. Only the user's moves raise `moved`.
class Slider : public PointerArea {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal value READ Value WRITE SetValue NOTIFY valueChanged)

public:
    Slider();
    qreal Value() const { return _value; }
    void SetValue(qreal value);

signals:
    void valueChanged();
    void moved(qreal value);

private:
    void MoveTo(const PointerEvent& event);

    qreal _value = 0;
};

} // namespace Engine
