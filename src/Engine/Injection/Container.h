#pragma once

#include "Engine/Injection/Injected.h"

#include <functional>
#include <map>

namespace Engine {

enum class ServiceLifetime {
    Transient, ///< a new instance for every resolution
    Singleton, ///< one instance, made by the scope that registers it
    Scoped,    ///< one instance for each scope that resolves it
};

/// A service that its scope makes unasked.
class IEntryPoint {
public:
    virtual ~IEntryPoint() = default;

    /// Runs when the scope is built, before the callbacks of its scene.
    virtual void Start() = 0;
    virtual void Dispose() {}
};

/// One injection scope. It answers for its own registrations, then for its parent's, and for `Container` with itself.
/// A child keeps its parent's services available after the parent's scene is gone.
class Container : public Lifetime {
public:
    explicit Container(std::shared_ptr<Container> parent = {});
    ~Container() override;

    template <class Interface, std::derived_from<Interface> Implementation = Interface>
    void Register(ServiceLifetime lifetime)
    {
        _registrations[KeyOf<Interface>()] = {
            lifetime,
            [](Container& scope) { return Ref<Interface>(scope.Create<Implementation>()).template Cast<void>(); }};
    }

    /// Registers an object of a scene, which is only observed, or a shared one, which is kept.
    template <class Interface>
    void RegisterInstance(std::type_identity_t<Ref<Interface>> instance)
    {
        _registrations[KeyOf<Interface>()] = {ServiceLifetime::Transient,
                                              [instance](Container&) { return instance.template Cast<void>(); }};
    }

    /// The entry point's constructor receives `Dependencies`, resolved from this scope.
    template <std::derived_from<IEntryPoint> EntryPoint, class... Dependencies>
    void RegisterEntryPoint()
    {
        _entryPointMakers.push_back(
            [](Container& scope) { return scope.Create<EntryPoint>(scope.Resolve<Dependencies>()...); });
    }

    /// Gives none when nothing answers for `T`.
    template <class T>
    Ref<T> TryResolve()
    {
        return Find(KeyOf<T>()).template Cast<T>();
    }

    /// Throws when nothing answers for `T`.
    template <class T>
    Ref<T> Resolve()
    {
        Ref<T> service = TryResolve<T>();
        if (!service)
            ThrowMissing<T>();
        return service;
    }

    /// Makes a `T`, registered or not, and injects it.
    template <class T, class... Arguments>
    std::shared_ptr<T> Create(Arguments&&... arguments)
    {
        auto instance = std::make_shared<T>(std::forward<Arguments>(arguments)...);
        if constexpr (std::derived_from<T, Injectable>)
            Inject(*instance);
        return instance;
    }

    void Inject(Injectable& target);
    void StartEntryPoints();
    void DisposeEntryPoints();

private:
    struct Registration {
        ServiceLifetime lifetime;
        std::function<Ref<void>(Container&)> make;
    };

    Ref<void> Find(TypeKey type);
    Ref<void> Shared(const Registration& registration);

    std::shared_ptr<Container> _parent;
    std::map<TypeKey, Registration> _registrations;
    std::map<const Registration*, Ref<void>> _instances;
    std::vector<std::function<std::shared_ptr<IEntryPoint>(Container&)>> _entryPointMakers;
    std::vector<std::shared_ptr<IEntryPoint>> _entryPoints;
};

} // namespace Engine
