#pragma once

#include <QObject>
#include <QPointF>

#include <map>

namespace Engine {

/// A named button or screen position. It reports nothing while it is not enabled.
class InputAction : public QObject {
    Q_OBJECT

public:
    void Enable() { _isEnabled = true; }
    void Disable() { _isEnabled = false; }

    bool IsPressed() const { return _isEnabled && _isPressed; }
    /// Whether the device holds it down, enabled or not.
    bool IsHeld() const { return _isPressed; }
    QPointF Position() const { return _position; }

    /// For the device that feeds the action.
    void SetPressed(bool isPressed);
    void SetPosition(QPointF position) { _position = position; }

signals:
    void started();
    void canceled();

private:
    QPointF _position;
    bool _isEnabled = false;
    bool _isPressed = false;
};

/// The actions that the device feeds, whatever widget lies under the finger.
class InputActions {
public:
    InputAction& Find(const QString& map, const QString& name) { return _actions[{map, name}]; }

private:
    std::map<std::pair<QString, QString>, InputAction> _actions;
};

} // namespace Engine
