#pragma once

#include "Engine/Lifetime.h"

namespace Engine {

class Container;

/// Identifies a type in a container without needing its definition.
using TypeKey = const void*;

template <class T>
TypeKey KeyOf()
{
    static char unique;
    return &unique;
}

/// The base of classes with `Injected` fields.
class Injectable : public Lifetime {
protected:
    /// Runs when the fields have been filled.
    virtual void OnInjected() {}

private:
    friend Container;
    template <class>
    friend class Injected;

    struct Field {
        TypeKey type;
        void* field;
        void (*assign)(void* field, const Ref<void>& service);
    };
    std::vector<Field> _fields;
};

/// A field that the container fills: `Injected<PageHandler> _pageHandler{this};`. It stays none when the scope has no
/// such service, and using it then throws an error that names the type.
template <class T>
class Injected : public Ref<T> {
public:
    explicit Injected(Injectable* owner)
    {
        owner->_fields.push_back({KeyOf<T>(), static_cast<Ref<T>*>(this), [](void* field, const Ref<void>& service) {
                                      *static_cast<Ref<T>*>(field) = service.Cast<T>();
                                  }});
    }
    Q_DISABLE_COPY_MOVE(Injected)
};

} // namespace Engine
