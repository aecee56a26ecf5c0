#pragma once

#include "Engine/FrameLoop.h"

#include <QPointF>

#include <algorithm>

namespace ModelScene {

/// One frame's step towards a target: a share of what is left, all of it in a frame as long as 1 / `lerpSpeed`.
inline QPointF EaseTowards(QPointF current, QPointF target, qreal lerpSpeed)
{
    return current + (target - current) * std::clamp(Engine::FrameTime() * lerpSpeed, 0.0, 1.0);
}

} // namespace ModelScene
