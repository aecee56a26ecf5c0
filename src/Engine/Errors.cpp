#include "Engine/Errors.h"

#include "Engine/Log.h"

#include <QObject>

namespace Engine {

namespace {

/// The name of the type that a scene writes, also for an object that its QML extends.
QString TypeName(const QObject& object)
{
    const QMetaObject* type = object.metaObject();
    while (type->superClass() && QByteArray(type->className()).contains("_QML"))
        type = type->superClass();
    return QString::fromUtf8(type->className()).section("::", -1);
}

} // namespace

UnsetField::UnsetField(const QObject& owner, const char* field)
    : Error(QString("%1.%2 is not set.").arg(TypeName(owner), QString::fromUtf8(field))), _owner(&owner)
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
