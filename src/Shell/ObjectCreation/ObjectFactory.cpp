#include "Shell/ObjectCreation/ObjectFactory.h"

#include "Engine/Scene/Scenes.h"

namespace Shell {

Engine::SceneObject& ObjectFactory::Create(QQmlComponent* source, QObject* parent) const
{
    return Engine::Instantiate(source, parent, Resolver());
}

} // namespace Shell
