#pragma once

#include "Engine/Scene/Component.h"

#include <QEasingCurve>
#include <QVariant>

#include <map>

namespace Engine {

/// A number or a vector that changes over time; it holds its first and last value beyond its keys.
struct AnimationCurve {
    struct Key {
        double time;
        QVariant value;
    };

    QVariant ValueAt(double time) const;

    QString property;
    std::vector<Key> keys;
    QEasingCurve easing;
};

/// Lets animation tracks write the properties of `target`, which is the animator's own object unless it is set. It
/// remembers what each property was before it was first written.
class Animator : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* target MEMBER target)

public:
    /// Throws when the target has no such property.
    void Write(const QString& property, const QVariant& value);

    /// Restores the written properties and forgets them, so that a later run restores what it finds then.
    void WriteDefaultValues();

private:
    QObject* Target() const { return target ? target : Owner().Object(); }

    QObject* target = nullptr;
    std::map<QString, QVariant> _defaults;
};

} // namespace Engine
