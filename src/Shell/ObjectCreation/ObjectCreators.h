#pragma once

#include "Shell/ObjectCreation/ObjectFactory.h"

#include <deque>

namespace Shell {

/// A pool of scene objects per template. An instance is free for reuse exactly when it is deactivated.
class ISceneObjectCreator {
public:
    virtual ~ISceneObjectCreator() = default;

    /// Forgets every instance; they stay in the scene.
    virtual void Initialize() = 0;

    /// A reused instance becomes its parent's last child, as a new one does.
    virtual Engine::SceneObject& GetObject(QQmlComponent* source, QObject* parent, bool shouldActivate = true) = 0;
};

/// Keeps one instance per template. Past its limit, each creation destroys the oldest instance unless that is in use.
class ILimitedSceneObjectCreator {
public:
    virtual ~ILimitedSceneObjectCreator() = default;

    virtual void Initialize(int limitSize) = 0;
    virtual Engine::SceneObject& GetObject(QQmlComponent* source, QObject* parent) = 0;

    /// Forgets every instance; they stay in the scene.
    virtual void Release() = 0;
};

class SceneObjectCreator : public Engine::Injectable, public ISceneObjectCreator {
public:
    void Initialize() override { _allSpawnedObjects.clear(); }
    Engine::SceneObject& GetObject(QQmlComponent* source, QObject* parent, bool shouldActivate) override;

private:
    Engine::SceneObject* GetFromPool(QQmlComponent* source, QObject* parent);
    Engine::SceneObject& CreateObject(QQmlComponent* source, QObject* parent);

    std::map<QQmlComponent*, std::vector<Engine::Ref<Engine::SceneObject>>> _allSpawnedObjects;
    Engine::Injected<ObjectFactory> _objectFactory{this};
};

class LimitedSizeSceneObjectCreator : public Engine::Injectable, public ILimitedSceneObjectCreator {
public:
    void Initialize(int limitSize) override;
    Engine::SceneObject& GetObject(QQmlComponent* source, QObject* parent) override;
    void Release() override { _objects.clear(); }

private:
    struct Entry {
        QQmlComponent* source;
        Engine::Ref<Engine::SceneObject> instance;
    };

    void HandleLimitSize();

    /// Oldest first.
    std::deque<Entry> _objects;
    int _limitedListSize = 10;
    Engine::Injected<ObjectFactory> _objectFactory{this};
};

} // namespace Shell
