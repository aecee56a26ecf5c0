#pragma once

#include "Engine/Scene/Component.h"

namespace Device {

/// A screen of the system, in front of the app. It takes every key, and Esc closes it.
class SystemScreen : public Engine::Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    Q_INVOKABLE void Close() { _closed.Complete(); }
    Engine::Task<> Closed() const { return _closed.GetTask(); }

protected:
    void OnEnabled() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Engine::CompletionSource<> _closed;
};

/// Asks for one permission.
class PermissionPrompt : public SystemScreen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isForCamera MEMBER isForCamera NOTIFY changed)

public:
    enum class Choice { None, Allow, Deny, DenyForGood };
    Q_ENUM(Choice)

    Q_INVOKABLE void Choose(Device::PermissionPrompt::Choice answer);

    bool isForCamera = true;
    Choice choice = Choice::None;

signals:
    void changed();
};

/// Has a switch for each permission.
class PermissionSwitches : public SystemScreen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isCameraGranted MEMBER isCameraGranted NOTIFY changed)
    Q_PROPERTY(bool isMicrophoneGranted MEMBER isMicrophoneGranted NOTIFY changed)

public:
    bool isCameraGranted = false;
    bool isMicrophoneGranted = false;

signals:
    void changed();
};

} // namespace Device
