#pragma once

#include <QtGlobal>

#include <memory>
#include <string_view>
#include <vector>

namespace Engine {

class Coroutine;

/// The base of whatever tasks are bound to and `Ref`s observe. A life ends with the destructor at the latest.
class Lifetime {
public:
    Lifetime() = default;
    virtual ~Lifetime() { EndLife(); }
    Q_DISABLE_COPY_MOVE(Lifetime)

    bool IsAlive() const { return *_isAlive; }

protected:
    /// Unwinds the suspended member tasks. A class whose tasks touch its members while unwinding calls this in its
    /// own destructor.
    void EndLife();

private:
    friend Coroutine;
    template <class>
    friend class Ref;

    std::shared_ptr<bool> _isAlive = std::make_shared<bool>(true);
    mutable std::vector<Coroutine*> _tasks;
};

[[noreturn]] void ThrowMissing(std::string_view signature);

/// Throws the error that says that no `T` is available.
template <class T>
[[noreturn]] void ThrowMissing()
{
    ThrowMissing(__PRETTY_FUNCTION__);
}

/// A pointer that reads as none once its target is destroyed; following it then throws. Made from a shared pointer,
/// as services are, it keeps the target alive instead.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    /// `target` is a `Lifetime`, or an interface of one.
    template <std::derived_from<T> U>
    Ref(U* target) : _target(target)
    {
        if (target)
            _isAlive = dynamic_cast<const Lifetime&>(*target)._isAlive;
    }

    template <std::derived_from<T> U>
    Ref(std::shared_ptr<U> target) : _target(target.get()), _owner(std::move(target))
    {}

    T* get() const { return !_isAlive || *_isAlive ? _target : nullptr; }
    operator T*() const { return get(); }
    std::add_lvalue_reference_t<T> operator*() const { return *operator->(); }

    T* operator->() const
    {
        if (!get())
            ThrowMissing<T>();
        return _target;
    }

private:
    friend class Container;
    template <class>
    friend class Injected;

    /// The same reference with its type erased or restored.
    template <class U>
    Ref<U> Cast() const
    {
        Ref<U> cast;
        cast._target = static_cast<U*>(_target);
        cast._owner = _owner;
        cast._isAlive = _isAlive;
        return cast;
    }

    template <class>
    friend class Ref;

    T* _target = nullptr;
    std::shared_ptr<void> _owner;
    std::shared_ptr<const bool> _isAlive;
};

} // namespace Engine
