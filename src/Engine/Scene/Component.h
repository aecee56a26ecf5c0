#pragma once

#include "Engine/FrameLoop.h"
#include "Engine/Injection/Injected.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Subscriptions.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Engine {

class UiObject;
class WorldObject;

/// A piece of behaviour declared inside a scene object. What its callbacks throw is logged; one that finds a field
/// that it needs unset (`Required`) is switched off.
class Component : public QObject, public Injectable {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool enabled READ IsEnabled WRITE SetEnabled)

public:
    Component();
    ~Component() override;

    /// The object that carries this component. `Ui` and `World` throw when it is of the other kind.
    SceneObject& Owner() const { return *_owner; }
    UiObject& Ui() const;
    WorldObject& World() const;

    template <class T>
    T* GetComponent() const
    {
        return Owner().GetComponent<T>();
    }

    /// Unique among the components of a run.
    int Id() const { return _id; }

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);

    /// Whether it is between `OnEnabled` and `OnDisabled`.
    bool IsRunning() const { return _isRunning; }

    /// Destroys this component alone.
    void Destroy();

protected:
    /// Runs once, when the object is first active.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    /// Runs once, before the first update.
    virtual void OnStarted() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    /// Runs in the layout step after a `RequestLayout`.
    virtual void OnLayout() {}
    virtual void OnDisabled() {}
    /// Runs only if `OnCreated` did.
    virtual void OnDestroyed() {}

    void RequestLayout();

    /// Subscribes as `Listen` does, until the component is next disabled. A missing sender is skipped.
    template <class Sender, class... Arguments, class Handler>
    void WhileEnabled(const std::type_identity_t<Sender>* sender, void (Sender::*signal)(Arguments...), Handler handler)
    {
        _whileEnabled.Add(sender, signal, this, std::move(handler));
    }

private:
    friend FrameLoop;
    friend SceneObject;

    void Create();
    void Refresh();
    void Start();
    void Update();
    void LateUpdate();
    void LayOut();
    void NotifyDestroyed();
    void LeaveLoop();
    /// Runs a callback and logs what it throws. A component that finds a field of its own unset is switched off.
    void Run(void (Component::*callback)()) noexcept;

    SceneObject* _owner = nullptr;
    Subscriptions _whileEnabled;
    int _id;
    bool _isEnabled = true;
    bool _isCreated = false;
    bool _isStarted = false;
    bool _isRunning = false;
    bool _isDestroyed = false;
    bool _needsLayout = false;
    bool _isSwitchingOff = false;
};

/// The first running component of a type in any scene.
template <class T>
T* FindComponent()
{
    for (Component* component : FrameLoop::Current().Running()) {
        if (auto* found = dynamic_cast<T*>(component))
            return found;
    }
    return nullptr;
}

} // namespace Engine
