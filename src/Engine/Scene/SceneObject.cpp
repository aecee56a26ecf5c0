/*
 * Joins Qt's two kinds of tree, ownership and drawing, into one hierarchy of scene objects and
 * takes their components through it. `Awaken` collects the components, injects them and starts
 * their callbacks; later changes of activity or parent go through `RunCallbacks`, which brings the
 * components below in line. Components are gathered as `Ref`s into a separate list before
 * callbacks run, because a callback may destroy or add some.
 */
#include "Engine/Scene/SceneObject.h"

#include "Engine/FrameLoop.h"
#include "Engine/Injection/Container.h"
#include "Engine/Scene/Component.h"
#include "Engine/Ui/UiObject.h"
#include "Engine/World/WorldObject.h"

#include <QQuick3DObject>
#include <QQuickItem>

namespace Engine {
namespace {

/// Not a `dynamic_cast`: the web view's inner objects are built without type information and would crash it.
SceneObject* AsSceneObject(QObject* object)
{
    if (auto* item = qobject_cast<UiObject*>(object))
        return item;
    return qobject_cast<WorldObject*>(object);
}

QObject* DrawingParentOf(const QObject* object)
{
    if (const auto* item = qobject_cast<const QQuickItem*>(object))
        return item->parentItem();
    if (const auto* node = qobject_cast<const QQuick3DObject*>(object))
        return node->parentItem();
    return nullptr;
}

/// The drawing parent, or the owner of whatever has none: components, and the root of a 3D scene.
QObject* ParentOf(const QObject* object)
{
    QObject* parent = DrawingParentOf(object);
    return parent ? parent : object->parent();
}

QObjectList ChildrenOf(const QObject* object)
{
    QObjectList children;
    if (const auto* item = qobject_cast<const QQuickItem*>(object))
        std::ranges::copy(item->childItems(), std::back_inserter(children));
    else if (const auto* node = qobject_cast<const QQuick3DObject*>(object))
        std::ranges::copy(node->childItems(), std::back_inserter(children));
    // Owned children that have a drawing parent are left out here, since they are found through
    // that parent. Without this, an item that is both owned and drawn by the same object would be
    // visited twice.
    std::ranges::copy_if(object->children(), std::back_inserter(children), std::not_fn(DrawingParentOf));
    return children;
}

/// Visits what lies below `object`, down to and including the nearest scene objects.
template <class Visit>
void VisitOwn(const QObject* object, const Visit& visit)
{
    for (QObject* child : ChildrenOf(object)) {
        auto* sceneObject = AsSceneObject(child);
        visit(child, sceneObject);
        // A scene object is reported but not entered, so what lies inside it counts as its own and
        // not as that of the object above.
        if (!sceneObject)
            VisitOwn(child, visit);
    }
}

} // namespace

void Attach(QObject* object, QObject* parent)
{
    // Both parents are set. If the new parent is of the other kind, the cast gives null and the
    // object has no drawing parent; `ParentOf` then falls back to the owner set here.
    object->setParent(parent);
    if (auto* item = qobject_cast<QQuickItem*>(object))
        item->setParentItem(qobject_cast<QQuickItem*>(parent));
    else if (auto* node = qobject_cast<QQuick3DObject*>(object))
        node->setParentItem(qobject_cast<QQuick3DObject*>(parent));
}

SceneObject* SceneObject::Around(QObject* object)
{
    // The search begins with `object` itself, so a scene object is its own answer.
    for (; object; object = ParentOf(object)) {
        if (auto* found = AsSceneObject(object))
            return found;
    }
    return nullptr;
}

SceneObject* SceneObject::Parent() const
{
    return Around(ParentOf(_object));
}

std::vector<SceneObject*> SceneObject::Children() const
{
    std::vector<SceneObject*> children;
    VisitOwn(_object, [&](QObject*, SceneObject* child) {
        if (child && child->IsAlive())
            children.push_back(child);
    });
    return children;
}

bool SceneObject::IsActiveInHierarchy() const
{
    // One inactive or not yet awakened ancestor is enough to make everything below it inactive,
    // whatever the flags of the lower objects say.
    if (!_isActive || !_isAwake)
        return false;
    const SceneObject* parent = Parent();
    return !parent || parent->IsActiveInHierarchy();
}

void SceneObject::SetActive(bool isActive)
{
    if (_isActive == isActive || !IsAlive())
        return;
    _isActive = isActive;
    ApplyActive();
    // Switching off also relies on this: `Subtree(true)` includes the object it starts from even
    // when that is inactive, so its components are refreshed and find that they should stop.
    RunCallbacks();
}

void SceneObject::SetParent(QObject* parent, bool keepWorldPosition)
{
    if (ParentOf(_object) == parent)
        return;
    auto* item = keepWorldPosition ? qobject_cast<UiObject*>(_object) : nullptr;
    auto* node = keepWorldPosition ? qobject_cast<WorldObject*>(_object) : nullptr;
    // The position has to be read before `Attach`, because the new parent's transform changes
    // where the same local position ends up.
    const QPointF scenePoint = item ? item->mapToScene({0, 0}) : QPointF();
    const QVector3D worldPosition = node ? node->scenePosition() : QVector3D();
    Attach(_object, parent);
    if (item)
        item->SetScenePosition(scenePoint);
    if (node)
        node->SetWorldPosition(worldPosition);
    RunCallbacks();
}

void SceneObject::Destroy()
{
    if (!IsAlive())
        return;

    // Everything stays readable until the last callback has run.
    _isAwake = false;
    // With the root no longer awake, nothing below it counts as active, so `Refresh` disables
    // whatever still runs. Inactive branches are included because their components may have been
    // created earlier and are still due `OnDestroyed`.
    for (const Ref<Component>& component : ComponentsBelow(false)) {
        if (component)
            component->Refresh();
    }
    // Gathered anew, as the `OnDisabled` callbacks may have added or removed components.
    const auto components = ComponentsBelow(false);
    for (const Ref<Component>& component : components) {
        if (component)
            component->NotifyDestroyed();
    }
    for (const Ref<Component>& component : components) {
        if (component)
            component->EndLife();
    }
    for (SceneObject* object : Subtree(false))
        object->EndLife();

    // Set directly, because `SetActive` does nothing once the life has ended.
    _isActive = false;
    ApplyActive();
    FrameLoop::Current().FreeAfterFrame(_object);
}

void SceneObject::Awaken(Container& scope, const std::function<void()>& beforeInjection,
                         const std::function<void()>& beforeCallbacks)
{
    const auto objects = Subtree(false);
    for (SceneObject* object : objects) {
        object->_scope = &scope;
        VisitOwn(object->_object, [&](QObject* child, SceneObject*) {
            if (auto* component = qobject_cast<Component*>(child)) {
                component->_owner = object;
                object->_components.emplace_back(component);
            }
        });
    }
    if (beforeInjection)
        beforeInjection();
    // All components have their owners by now, and none has run a callback, so `OnCreated` can
    // count on the injected fields.
    for (const Ref<Component>& component : ComponentsBelow(false))
        scope.Inject(*component);
    if (beforeCallbacks)
        beforeCallbacks();
    // The objects wake together before the first callback. Until then `IsActiveInHierarchy` is
    // false, so a `SetEnabled` in either hook only stores the flag.
    for (SceneObject* object : objects)
        object->_isAwake = true;
    RunCallbacks();
}

std::vector<QObject*> SceneObject::Parts() const
{
    std::vector<QObject*> parts{_object};
    for (const Ref<Component>& component : _components) {
        if (component)
            parts.push_back(component);
    }
    return parts;
}

std::vector<SceneObject*> SceneObject::Subtree(bool isActiveOnly) const
{
    std::vector<SceneObject*> subtree{const_cast<SceneObject*>(this)};
    for (const SceneObject* child : Children()) {
        // For an active A holding an inactive B that holds an active C, `Subtree(true)` of A gives
        // A alone, while that of B gives B and C.
        if (!isActiveOnly || child->_isActive)
            std::ranges::copy(child->Subtree(isActiveOnly), std::back_inserter(subtree));
    }
    return subtree;
}

std::vector<Ref<Component>> SceneObject::ComponentsBelow(bool isActiveOnly) const
{
    std::vector<Ref<Component>> components;
    for (const SceneObject* object : Subtree(isActiveOnly))
        std::ranges::copy(object->_components, std::back_inserter(components));
    return components;
}

void SceneObject::Add(Component& component)
{
    // Entries of components that were destroyed singly read as null and are dropped here, so the
    // list doesn't keep growing.
    std::erase_if(_components, std::logical_not());
    component.setParent(_object);
    component._owner = this;
    _components.emplace_back(&component);
    // A page made while a content scene was loaded outlives the scope that injected it.
    const SceneObject* injected = this;
    // An object created after `Awaken` may have no scope of its own, so the nearest ancestor that
    // has one supplies the services. If there is none, the component stays without injection but
    // is still refreshed.
    while (injected && !injected->_scope)
        injected = injected->Parent();
    if (injected)
        injected->_scope->Inject(component);
    // On an active object this runs `OnCreated` and `OnEnabled` at once; otherwise they wait until
    // the object becomes active.
    component.Refresh();
}

void SceneObject::RunCallbacks()
{
    if (!_isAwake)
        return;

    // All are created before any is enabled, so that `OnEnabled` can rely on its neighbours.
    const auto components = ComponentsBelow(true);
    for (const Ref<Component>& component : components) {
        if (component)
            component->Create();
    }
    for (const Ref<Component>& component : components) {
        if (component)
            component->Refresh();
    }
}

} // namespace Engine
