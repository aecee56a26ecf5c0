#pragma once

#include "Engine/Lifetime.h"

#include <QObject>

#include <functional>

namespace Engine {

class Component;
class Container;

/// What `UiObject` and `WorldObject` share. The hierarchy is Qt's own; plain items and nodes in it are looked through.
class SceneObject : public Lifetime {
public:
    /// The scene object that `object` is, or else the nearest one around it.
    static SceneObject* Around(QObject* object);

    QObject* Object() const { return _object; }
    SceneObject* Parent() const;

    /// The nearest scene objects below this one, in sibling order.
    std::vector<SceneObject*> Children() const;

    bool IsActive() const { return _isActive; }
    bool IsActiveInHierarchy() const;

    /// The components' callbacks run before this returns.
    void SetActive(bool isActive);

    /// Moves the object under an item or a node. It keeps its placement relative to the parent, or else its position
    /// in the world (the corner of a rectangle on the screen).
    void SetParent(QObject* parent, bool keepWorldPosition = false);

    /// Runs the callbacks of everything below, unwinds its tasks and frees it after the frame.
    void Destroy();

    /// This object itself if it is a `T`, as widgets are, or else its first component that is one.
    template <class T>
    T* GetComponent() const
    {
        for (QObject* part : Parts()) {
            if (auto* found = dynamic_cast<T*>(part))
                return found;
        }
        return nullptr;
    }

    template <class T>
    T* GetComponentInParents() const
    {
        T* own = GetComponent<T>();
        const SceneObject* parent = own ? nullptr : Parent();
        return parent ? parent->GetComponentInParents<T>() : own;
    }

    /// Searches this object and its active descendants.
    template <class T>
    std::vector<T*> GetComponentsInChildren() const
    {
        std::vector<T*> all;
        for (const SceneObject* object : Subtree(true)) {
            for (QObject* part : object->Parts()) {
                if (auto* found = dynamic_cast<T*>(part))
                    all.push_back(found);
            }
        }
        return all;
    }

    /// Adds a component at run time, injected from the scope that this object was injected from.
    template <class T>
    T* AddComponent()
    {
        auto* component = new T;
        Add(*component);
        return component;
    }

    /// Brings a finished tree to life: attaches the components, calls `beforeInjection`, injects them from `scope`,
    /// calls `beforeCallbacks` and runs their callbacks.
    void Awaken(Container& scope, const std::function<void()>& beforeInjection = {},
                const std::function<void()>& beforeCallbacks = {});

protected:
    explicit SceneObject(QObject* object) : _object(object) {}

    /// Shows or hides the object after its own flag has changed.
    virtual void ApplyActive() = 0;

private:
    friend Component;

    std::vector<QObject*> Parts() const;
    std::vector<SceneObject*> Subtree(bool isActiveOnly) const;
    std::vector<Ref<Component>> ComponentsBelow(bool isActiveOnly) const;
    void Add(Component& component);
    void RunCallbacks();

    QObject* _object;
    Ref<Container> _scope;
    std::vector<Ref<Component>> _components;
    bool _isActive = true;
    bool _isAwake = false;
};

/// Makes `object` a child of the item or node `parent`, both for drawing and for ownership.
void Attach(QObject* object, QObject* parent);

} // namespace Engine
