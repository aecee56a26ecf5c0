/*
 * Keeps label and connector objects for reuse, so that a changing set of clusters does not create
 * new ones each time. An object is created when a new key finds the inactive list empty;
 * afterwards it moves between the active map and that list. A rendering pass fetches objects by
 * key and then returns those whose keys it did not use.
 */
#pragma once

#include "ModelScene/Labels/HotspotButtonConnector.h"
#include "ModelScene/Labels/HotspotLabelButtonView.h"
#include "Shell/ObjectCreation/ObjectFactory.h"

#include <QSet>

#include <map>

namespace ModelScene {

/// Hands out instances of a template by key, through their component `T`. It reuses them and never destroys one.
template <class T>
class UIObjectPool {
public:
    UIObjectPool(Engine::Ref<Shell::ObjectFactory> factory, QQmlComponent* source, Engine::UiObject* parent,
                 QString poolName)
        : factory(std::move(factory)), source(source), parent(parent), poolName(std::move(poolName))
    {}

    /// The anchored position of the object is that of its centre, in canvas units.
    T& Get(const QString& key)
    {
        // A key that is already active gets its object back as it stands. The set-up below runs
        // only when an object changes from inactive to active.
        if (const auto active = activeObjects.find(key); active != activeObjects.end())
            return *active->second;

        const Engine::Ref<T> instance = Take();
        Engine::UiObject& object = instance->Ui();
        object.SetActive(true);
        object.setObjectName(poolName + " - " + key);
        // Both anchors on the parent's bottom-left corner and the pivot in the middle make the
        // anchored position that of the centre. Reused objects get this again, whatever was done
        // to them before.
        object.SetAnchors({0, 0}, {0, 0});
        object.SetPivot({0.5, 0.5});
        activeObjects[key] = instance;
        return *instance;
    }

    /// The object handed out under `key`, or none.
    T* TryGetActive(const QString& key) const
    {
        const auto active = activeObjects.find(key);
        return active == activeObjects.end() ? nullptr : active->second.get();
    }
    int ActiveCount() const { return int(activeObjects.size()); }
    int InactiveCount() const { return int(inactivePool.size()); }
    int TotalCount() const { return ActiveCount() + InactiveCount(); }

    // With a and b active and only b kept, a is switched off and joins the inactive list. A
    // following `Get` for c then takes that same object and renames it after c.
    void ReturnAllBut(const QSet<QString>& keptKeys)
    {
        std::erase_if(activeObjects, [&](const auto& entry) {
            if (keptKeys.contains(entry.first))
                return false;
            entry.second->Owner().SetActive(false);
            // The reference is copied to the inactive list before the map entry is erased, so the
            // object stays referenced throughout.
            inactivePool.push_back(entry.second);
            return true;
        });
    }

private:
    // The object returned last is handed out first. It still carries the contents and listeners of
    // its former key, so the caller has to bind it anew.
    Engine::Ref<T> Take()
    {
        if (inactivePool.empty())
            return factory->Create(source, parent).template GetComponent<T>();
        const Engine::Ref<T> instance = inactivePool.back();
        inactivePool.pop_back();
        return instance;
    }

    Engine::Ref<Shell::ObjectFactory> factory;
    // Template and parent are plain pointers that are used whenever the pool has to grow, so both
    // must outlive it.
    QQmlComponent* source;
    Engine::UiObject* parent;
    QString poolName;
    std::vector<Engine::Ref<T>> inactivePool;
    std::map<QString, Engine::Ref<T>> activeObjects;
};

/// The labels and connectors of one layer, each under its cluster's stable key.
class UIPoolManager {
public:
    UIPoolManager(const Engine::Ref<Shell::ObjectFactory>& factory, QQmlComponent* labelTemplate,
                  QQmlComponent* connectorTemplate, Engine::UiObject* labelHolder, Engine::UiObject* connectorHolder)
        : labelPool(factory, labelTemplate, labelHolder, "Label"),
          connectorPool(factory, connectorTemplate, connectorHolder, "Connector")
    {}

    HotspotUIButtonController& GetLabel(const QString& key) { return labelPool.Get(key); }
    UIConnectorController& GetConnector(const QString& key) { return connectorPool.Get(key); }

    // The two sets are independent: a cluster whose label found no place gives its label back but
    // keeps its connector.
    void ReturnInactiveObjects(const QSet<QString>& activeLabelKeys, const QSet<QString>& activeConnectorKeys)
    {
        labelPool.ReturnAllBut(activeLabelKeys);
        connectorPool.ReturnAllBut(activeConnectorKeys);
    }
    void ReturnAll() { ReturnInactiveObjects({}, {}); }

private:
    UIObjectPool<HotspotUIButtonController> labelPool;
    UIObjectPool<UIConnectorController> connectorPool;
};

} // namespace ModelScene
