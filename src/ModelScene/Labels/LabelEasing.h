#pragma once

#include "Engine/FrameLoop.h"

#include <QPointF>

#include <algorithm>

namespace ModelScene {

/// One frame's step towards a target. The last sliver is taken at once, or the window would never stop repainting.
inline QPointF EaseTowards(QPointF current, QPointF target, qreal lerpSpeed)
{
    constexpr qreal SnapDistance = 0.1;
    const QPointF next = current + (target - current) * std::clamp(Engine::FrameTime() * lerpSpeed, 0.0, 1.0);
    return (target - next).manhattanLength() < SnapDistance ? target : next;
}

} // namespace ModelScene
