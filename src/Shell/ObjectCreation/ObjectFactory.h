#pragma once

#include "Engine/Injection/Container.h"
#include "Engine/Scene/SceneObject.h"

#include <QQuaternion>
#include <QVector3D>

class QQmlComponent;

namespace Shell {

/// Makes objects and resolves services through the loaded content scene's scope, or the main scope when there is none.
class ObjectFactory : public Engine::Injectable {
public:
    /// Throws when the scope has no `T`.
    template <class T>
    Engine::Ref<T> Resolve() const
    {
        return Resolver().Resolve<T>();
    }

    template <class T>
    Engine::Ref<T> TryResolve() const
    {
        return Resolver().TryResolve<T>();
    }

    /// A new instance of a transient service.
    template <class T>
    Engine::Ref<T> Create() const
    {
        return Resolve<T>();
    }

    /// Injects an object that exists already.
    template <std::derived_from<Engine::Injectable> T>
    T& Create(T& object) const
    {
        Resolver().Inject(object);
        return object;
    }

    /// An injected instance of a template under an item or a node; without a parent, on the stage.
    Engine::SceneObject& Create(QQmlComponent* source, QObject* parent = nullptr) const;

    /// The same, placed at a world position and rotation before its callbacks run. An item takes the position's x and
    /// y as a screen point and turns only about the axis towards the viewer.
    Engine::SceneObject& Create(QQmlComponent* source, QVector3D position, const QQuaternion& rotation,
                                QObject* parent = nullptr) const;

    void SetResolver(Engine::Ref<Engine::Container> resolver) { _resolver = std::move(resolver); }

private:
    Engine::Container& Resolver() const { return _resolver ? *_resolver : *_mainScope; }

    Engine::Injected<Engine::Container> _mainScope{this};
    Engine::Ref<Engine::Container> _resolver;
};

/// Points the shared factory at a content scene's scope for as long as that scene is loaded. Its scope hands it both
/// through its constructor.
class ObjectFactoryConnector : public Engine::IEntryPoint {
public:
    ObjectFactoryConnector(Engine::Ref<ObjectFactory> objectFactory,
                           Engine::Ref<Engine::Container> currentScopeResolver)
        : _objectFactory(std::move(objectFactory)), _currentScopeResolver(std::move(currentScopeResolver))
    {}

    void Start() override { _objectFactory->SetResolver(_currentScopeResolver); }
    void Dispose() override { _objectFactory->SetResolver(nullptr); }

private:
    Engine::Ref<ObjectFactory> _objectFactory;
    Engine::Ref<Engine::Container> _currentScopeResolver;
};

/// A main-scene object's way to a component of the content scene: resolved on first use, and anew when that one was
/// destroyed with its scene. Following it throws when there is none.
template <class T>
class SceneService {
public:
    explicit SceneService(Engine::Injectable* owner) : _objectFactory(owner) {}

    /// The one last resolved if it still exists; resolves nothing.
    T* Cached() const { return _service; }

    /// None when no loaded scene has one.
    T* Find() const
    {
        if (!_service)
            _service = _objectFactory->TryResolve<T>();
        return _service;
    }

    T* operator->() const { return &**this; }

    T& operator*() const
    {
        Find();
        return *_service;
    }

private:
    Engine::Injected<ObjectFactory> _objectFactory;
    mutable Engine::Ref<T> _service;
};

} // namespace Shell
