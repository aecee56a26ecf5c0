/*
 * Instantiates templates with the current resolver, under the given parent or, when that is null,
 * under the stage's root. The overload with a pose passes a callback that sets it directly on a
 * world node and converts it for a UI item.
 */
#include "Shell/ObjectCreation/ObjectFactory.h"

#include "Engine/Scene/Scenes.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Ui/UiObject.h"
#include "Engine/World/WorldObject.h"

namespace Shell {

namespace {

QObject* OrStage(QObject* parent)
{
    return parent ? parent : &Engine::Stage::Current().Root();
}

} // namespace

Engine::SceneObject& ObjectFactory::Create(QQmlComponent* source, QObject* parent) const
{
    return Engine::Instantiate(source, OrStage(parent), Resolver());
}

Engine::SceneObject& ObjectFactory::Create(QQmlComponent* source, QVector3D position, const QQuaternion& rotation,
                                           QObject* parent) const
{
    return Engine::Instantiate(source, OrStage(parent), Resolver(), [&](Engine::SceneObject& object) {
        // An object that is neither a world node nor a UI item keeps the pose its template gave
        // it.
        if (auto* node = qobject_cast<Engine::WorldObject*>(object.Object())) {
            node->SetWorldPosition(position);
            node->SetWorldRotation(rotation);
        } else if (auto* item = qobject_cast<Engine::UiObject*>(object.Object())) {
            // Screen points and turns count upwards and anticlockwise; Qt's go down and clockwise.
            item->SetScenePosition(Engine::Stage::Current().Flipped(position.toPointF()));
            // A turn of 30 degrees about z becomes -30 here.
            item->setRotation(-rotation.toEulerAngles().z());
        }
    });
}

} // namespace Shell
