/*
 * Turns curve keys into values at a given time and writes them to the target's properties, keeping
 * what each property held before its first write.
 */
#include "Engine/Timeline/Animator.h"

#include <QQmlProperty>
#include <QVector3D>

namespace Engine {

QVariant AnimationCurve::ValueAt(double time) const
{
    // Needs at least one key, in order of time. The key found is strictly later than `time`, so
    // the division below cannot be by zero: with keys at 0, 2 and 2, time 2 returns the last
    // value.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return keys.front().value;
    if (next == keys.end())
        return keys.back().value;

    const Key& previous = *std::prev(next);
    const double share = easing.valueForProgress((time - previous.time) / (next->time - previous.time));
    if (previous.value.typeId() != QMetaType::QVector3D)
        return std::lerp(previous.value.toDouble(), next->value.toDouble(), share);
    const auto from = previous.value.value<QVector3D>();
    return from + (next->value.value<QVector3D>() - from) * float(share);
}

void Animator::Write(const QString& property, const QVariant& value)
{
    const QQmlProperty animated(Target(), property);
    if (!animated.isWritable())
        throw Error(QString("The animated object has no property '%1'.").arg(property));
    // Must come before the write; try_emplace keeps the first value, so later frames cannot
    // replace it with an animated one.
    _defaults.try_emplace(property, animated.read());
    animated.write(value);
}

void Animator::WriteDefaultValues()
{
    for (const auto& [property, value] : std::exchange(_defaults, {}))
        QQmlProperty::write(Target(), property, value);
}

} // namespace Engine
