#include "Engine/Errors.h"

#include "Engine/Log.h"

#include <QObject>

namespace Engine {

UnsetField::UnsetField(const QObject& owner, const char* field)
    : Error(QString("%1.%2 is not set.")
                .arg(QString::fromUtf8(owner.metaObject()->className()).section("::", -1), QString::fromUtf8(field))),
      _owner(&owner)
{}

void LogUnhandled(const std::exception_ptr& error) noexcept
{
    try {
        std::rethrow_exception(error);
    } catch (const Cancelled&) {
        // Whoever cancelled knows.
    } catch (const std::exception& failure) {
        Log::Error("Unhandled error: " + MessageOf(failure));
    } catch (...) {
        Log::Error("Unhandled error of an unknown type");
    }
}

} // namespace Engine
