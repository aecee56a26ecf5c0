/*
 * Draws the bent line between a hotspot and its label, and animates it. SetTargetPoints stores
 * where the line should go, and OnLateUpdate moves the drawn end and elbow a step closer each
 * time, then passes them to Render. The start is not eased, so it stays on the hotspot while the
 * rest catches up.
 */
#include "ModelScene/Labels/HotspotButtonConnector.h"

#include "Engine/Log.h"
#include "ModelScene/Labels/LabelEasing.h"

#include <QLineF>

namespace ModelScene {
namespace {

QString Pair(qreal x, qreal y)
{
    return QString("(%1, %2)").arg(x, 0, 'f', 2).arg(y, 0, 'f', 2);
}

QString Pair(QPointF point)
{
    return Pair(point.x(), point.y());
}

} // namespace

void HotspotButtonConnector::Render(QPointF from, QPointF to, QPointF elbow, bool failed)
{
    if (enableDebugLogging) {
        Engine::Log::Info(QString("[Connector] Rendering with Points: FROM=%1, ELBOW=%2, TO=%3")
                              .arg(Pair(from), Pair(elbow), Pair(to)));
    }
    for (Engine::UiObject* part : {vertical, horizontal, toCircle}) {
        if (part)
            part->SetActive(!failed);
    }
    DrawMarker(fromCircle, from);
    if (failed)
        return;

    DrawMarker(toCircle, to);
    constexpr qreal Tolerance = 1e-4;
    // Picks which object draws which piece. From (0, 0) over (50, 0) to (50, 80) the horizontal
    // one comes first; over (0, 80) to (50, 80) the vertical one does. The second test covers an
    // elbow that still lies on the start.
    const bool leavesSideways = std::abs(from.x() - elbow.x()) > Tolerance || std::abs(to.y() - elbow.y()) > Tolerance;
    DrawOrthogonalLine(leavesSideways ? horizontal : vertical, from, elbow);
    DrawOrthogonalLine(leavesSideways ? vertical : horizontal, elbow, to);
}

void HotspotButtonConnector::DrawMarker(Engine::UiObject* circle, QPointF position) const
{
    if (!circle)
        return;
    circle->SetAnchoredPosition(position);
    circle->SetSize({2 * circleRadius, 2 * circleRadius});
}

void HotspotButtonConnector::DrawOrthogonalLine(Engine::UiObject* lineRect, QPointF a, QPointF b) const
{
    if (!lineRect)
        return;
    const QLineF line(a, b);
    // Nothing is rotated, so the longer extent decides which side gets the length: (0, 0) to (0,
    // 80) with thickness 2 becomes 2 by 80 around (0, 40).
    const bool isUpright = std::abs(line.dx()) < std::abs(line.dy());
    const QSizeF size = isUpright ? QSizeF(lineThickness, line.length()) : QSizeF(line.length(), lineThickness);
    lineRect->SetAnchoredPosition(line.center());
    lineRect->SetSize(size);
    if (enableDebugLogging) {
        Engine::Log::Info(QString("    - Drawing segment '%1': POS=%2, SIZE=%3")
                              .arg(lineRect->objectName(), Pair(line.center()), Pair(size.width(), size.height())));
    }
}

void UIConnectorController::SetTargetPoints(QPointF from, QPointF to, QPointF elbow, bool failed)
{
    targetFrom = from;
    targetTo = to;
    targetElbow = elbow;
    isFailed = failed;
    // Of the two possible corners, the one nearer to the elbow decides, so the elbow need not hit
    // it exactly.
    isHorizontalFirst = QLineF(elbow, {to.x(), from.y()}).length() < QLineF(elbow, {from.x(), to.y()}).length();
    // The first target after enabling collapses the line onto the hotspot, so it grows from there.
    // Rendering at once replaces what an earlier use left drawn.
    if (std::exchange(isFirstUpdate, false)) {
        currentTo = currentElbow = from;
        Engine::Required(*this, connector, "connector").Render(from, from, from, isFailed);
    }
}

Engine::Button& UIConnectorController::ResetMarker(bool takesTaps)
{
    Engine::Button& marker = Engine::Required(*this, fromButton, "fromButton");
    // Without this, a marker that is used again would also call its earlier click handlers.
    disconnect(&marker, &Engine::Button::clicked, nullptr, nullptr);
    marker.setEnabled(takesTaps);
    return marker;
}

void UIConnectorController::OnLateUpdate()
{
    currentTo = EaseTowards(currentTo, targetTo, lerpSpeed);
    currentElbow = EaseTowards(currentElbow, targetElbow, lerpSpeed);
    // Has to follow the easing: it puts the elbow back level with the start, or straight above or
    // below it, so that the first piece stays straight.
    if (isHorizontalFirst)
        currentElbow.setY(targetFrom.y());
    else
        currentElbow.setX(targetFrom.x());
    Engine::Required(*this, connector, "connector").Render(targetFrom, currentTo, currentElbow, isFailed);
}

} // namespace ModelScene
