/*
 * Reuses scene objects by the template they were made from. One creator keeps all its instances
 * and prefers a deactivated one to a new one; the other holds one per template and may destroy the
 * oldest when over its limit. Their references can become null when an object is destroyed
 * elsewhere, so both test for that before use.
 */
#include "Shell/ObjectCreation/ObjectCreators.h"

#include "Engine/Ui/UiObject.h"

namespace Shell {

using Engine::SceneObject;

SceneObject& SceneObjectCreator::GetObject(QQmlComponent* source, QObject* parent, bool shouldActivate)
{
    SceneObject* pooled = GetFromPool(source, parent);
    SceneObject& object = pooled ? *pooled : CreateObject(source, parent);
    // An object handed out inactive still counts as free, so another request for the same template
    // can return it again.
    object.SetActive(shouldActivate);
    return object;
}

SceneObject* SceneObjectCreator::GetFromPool(QQmlComponent* source, QObject* parent)
{
    for (SceneObject* object : _allSpawnedObjects[source]) {
        if (!object || object->IsActive())
            continue;
        object->SetParent(parent, true);
        // Otherwise a list would show its rows in the order of some earlier use.
        if (auto* item = dynamic_cast<Engine::UiObject*>(object))
            item->SetSiblingIndex(std::numeric_limits<int>::max());
        return object;
    }
    return nullptr;
}

SceneObject& SceneObjectCreator::CreateObject(QQmlComponent* source, QObject* parent)
{
    SceneObject& object = _objectFactory->Create(source, parent);
    _allSpawnedObjects[source].emplace_back(&object);
    return object;
}

void LimitedSizeSceneObjectCreator::Initialize(int limitSize)
{
    Release();
    _limitedListSize = limitSize;
}

SceneObject& LimitedSizeSceneObjectCreator::GetObject(QQmlComponent* source, QObject* parent)
{
    // With dead entries gone, the code below and HandleLimitSize can dereference instances without
    // a test.
    std::erase_if(_objects, [](const Entry& entry) { return !entry.instance; });
    if (const auto held = std::ranges::find(_objects, source, &Entry::source); held != _objects.end()) {
        SceneObject& object = *held->instance;
        object.SetParent(parent, true);
        return object;
    }

    SceneObject& object = _objectFactory->Create(source, parent);
    _objects.push_back({source, &object});
    HandleLimitSize();
    return object;
}

// Removes at most one entry. With a limit of 2 and A, B held, adding C destroys A if it is
// inactive; if A is active, B is not tried and the list grows to three.
void LimitedSizeSceneObjectCreator::HandleLimitSize()
{
    // The instance just made is never the one to go.
    if (std::ssize(_objects) <= std::max(_limitedListSize, 1) || _objects.front().instance->IsActiveInHierarchy())
        return;
    _objects.front().instance->Destroy();
    _objects.pop_front();
}

} // namespace Shell
