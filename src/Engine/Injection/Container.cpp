/*
 * Resolves services by walking from a scope up through its parents; the nearest registration wins,
 * and its lifetime decides which scope makes and keeps the instance. Entry points are made and
 * started on request, and disposed of before the scope's own life ends.
 */
#include "Engine/Injection/Container.h"

#include "Engine/Errors.h"

#include <utility>

namespace Engine {

Container::Container(std::shared_ptr<Container> parent) : _parent(std::move(parent))
{
    RegisterInstance<Container>(this);
}

Container::~Container()
{
    DisposeEntryPoints();
    EndLife();
}

void Container::Inject(Injectable& target)
{
    for (const Injectable::Field& field : target._fields)
        field.assign(field.field, Find(field.type));
    target.OnInjected();
}

void Container::StartEntryPoints()
{
    // Each entry point is stored before `Start` runs, so one that throws there is still disposed
    // of. A second call finds no makers left.
    for (const auto& make : std::exchange(_entryPointMakers, {}))
        _entryPoints.emplace_back(make(*this))->Start();
}

void Container::DisposeEntryPoints()
{
    for (const auto& entryPoint : std::exchange(_entryPoints, {}))
        Guarded([&] { entryPoint->Dispose(); });
}

Ref<void> Container::Find(TypeKey type)
{
    for (Container* scope = this; scope; scope = scope->_parent.get()) {
        const auto found = scope->_registrations.find(type);
        if (found == scope->_registrations.end())
            continue;
        const Registration& registration = found->second;
        switch (registration.lifetime) {
        case ServiceLifetime::Transient:
            // Dependencies of a transient or scoped service come from the scope that asked, those
            // of a singleton from the scope that registered it.
            return registration.make(*this);
        case ServiceLifetime::Singleton:
            return scope->Shared(registration);
        case ServiceLifetime::Scoped:
            return Shared(registration);
        }
    }
    return {};
}

Ref<void> Container::Shared(const Registration& registration)
{
    if (!_instances.contains(&registration))
        _instances.emplace(&registration, registration.make(*this));
    return _instances.at(&registration);
}

} // namespace Engine
