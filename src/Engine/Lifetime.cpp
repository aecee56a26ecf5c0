/*
 * Ends a life, clearing the flag that observing `Ref`s share before tasks unwind, and names the
 * type in missing-object errors.
 */
#include "Engine/Lifetime.h"

#include "Engine/Tasks/Task.h"

namespace Engine {

void Lifetime::EndLife()
{
    *_isAlive = false;
    while (!_tasks.empty())
        _tasks.back()->Abandon();
}

void ThrowMissing(std::string_view signature)
{
    // From `[T = Foo]` this takes `Foo]`; the bracket is chopped off below.
    const QString type = QString::fromUtf8(signature.data(), qsizetype(signature.size())).section("T = ", -1);
    throw Error(QString("No %1 is available.").arg(type.chopped(1)));
}

} // namespace Engine
