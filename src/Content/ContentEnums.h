#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Content {

Q_NAMESPACE
QML_ELEMENT
Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")

/// The page a document opens on. Bookmarks and recent searches store the numbers.
enum class DocumentType { ManualBook, ContentList, DashboardDisplay };
Q_ENUM_NS(DocumentType)

} // namespace Content
