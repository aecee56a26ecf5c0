#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace ModelScene {

// QML can only name an enumeration through a scope of its own.
namespace LabelDirectionScope {
Q_NAMESPACE
QML_NAMED_ELEMENT(LabelDirection)

/// The side of its hotspot on which a label lies.
enum class LabelDirection { Any, Top, Bottom, Left, Right };
Q_ENUM_NS(LabelDirection)
} // namespace LabelDirectionScope

using LabelDirectionScope::LabelDirection;

} // namespace ModelScene
