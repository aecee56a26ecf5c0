#pragma once

#include "Engine/Errors.h"
#include "Engine/Lifetime.h"

#include <QObject>

#include <functional>

namespace Engine {

/// Connects `signal` to a member function of `receiver`, or to a lambda, that takes all of the signal's arguments or
/// none. What the handler throws is logged, and nothing is delivered to a receiver that was destroyed.
template <class Sender, class... Arguments, class Receiver, class Handler>
QMetaObject::Connection Listen(const std::type_identity_t<Sender>* sender, void (Sender::*signal)(Arguments...),
                               Receiver* receiver, Handler handler)
{
    if constexpr (std::is_member_function_pointer_v<Handler>) {
        const auto bind = [&]<class Method, class Owner>(Method Owner::* method) {
            return std::bind_front(method, static_cast<Owner*>(receiver));
        };
        return Listen(sender, signal, receiver, bind(handler));
    } else {
        const auto* life = dynamic_cast<const Lifetime*>(receiver);
        auto deliver = [life, handler](auto&... arguments) mutable {
            if (!life || life->IsAlive())
                Guarded([&] { handler(arguments...); });
        };
        if constexpr (std::invocable<Handler&>)
            return QObject::connect(sender, signal, receiver, [deliver]() mutable { deliver(); });
        else
            return QObject::connect(sender, signal, receiver,
                                    [deliver](Arguments... arguments) mutable { deliver(arguments...); });
    }
}

/// A set of connections that end together.
class Subscriptions {
public:
    Subscriptions() = default;
    ~Subscriptions() { Clear(); }
    Q_DISABLE_COPY_MOVE(Subscriptions)

    /// Takes the arguments of `Listen`. A missing sender is skipped.
    template <class Sender, class... Arguments, class Receiver, class Handler>
    void Add(const std::type_identity_t<Sender>* sender, void (Sender::*signal)(Arguments...), Receiver* receiver,
             Handler handler)
    {
        if (sender)
            _connections.push_back(Listen(sender, signal, receiver, std::move(handler)));
    }

    void Clear()
    {
        for (const auto& connection : std::exchange(_connections, {}))
            QObject::disconnect(connection);
    }

    bool IsEmpty() const { return _connections.empty(); }

private:
    std::vector<QMetaObject::Connection> _connections;
};

} // namespace Engine
