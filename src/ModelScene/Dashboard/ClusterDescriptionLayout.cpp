/*
 * Fits a panel to its text over several frames. `Adjust` restarts the cancellation, places title
 * and body at once and starts a coroutine that measures the content anew in each frame and moves
 * the sizes a share of the way to their targets. A layout request, enabling, and a change of the
 * panel's width or its parent's height lead back to `Adjust`, so that a newer run replaces the one
 * before it.
 */
#include "ModelScene/Dashboard/ClusterDescriptionLayout.h"

#include "Engine/Tasks/Waits.h"

namespace ModelScene {
namespace {

/// Text that was just set needs a few frames to report its height.
constexpr int MinAnimationFrames = 3;
// Compared with a squared distance: a height that is off by 0.3 gives 0.09 and counts as near, one
// off by 0.4 gives 0.16 and does not.
constexpr qreal DistanceEpsilon = 0.1;

bool IsNear(QSizeF difference)
{
    return std::pow(difference.width(), 2) + std::pow(difference.height(), 2) < DistanceEpsilon;
}

} // namespace

void ClusterDescriptionLayout::Adjust()
{
    if (!Owner().IsActiveInHierarchy())
        return;
    const std::stop_token stop = _adjustCts.Restart();
    if (!Ui().parentItem() || !titleRect || !bodyRect || !contentRect)
        return;

    const qreal availableWidth = std::max(0.0, Ui().width() - padding.left - padding.right);
    titleRect->SetSize({availableWidth, titleRect->implicitHeight()});
    titleRect->SetAnchoredPosition({-padding.right, -padding.top});
    SetBodyPosition();
    AdjustAsync(availableWidth, stop);
}

void ClusterDescriptionLayout::SetBodyPosition()
{
    // Needs the title's new height, so the title has to be sized first. With a top padding of 10,
    // a title 40 high and a spacing of 10, the body starts 60 below the panel's top.
    bodyRect->SetAnchoredPosition({-padding.right, -padding.top - titleRect->height() - spacing});
}

void ClusterDescriptionLayout::OnEnabled()
{
    // The room changes when the device is turned.
    WhileEnabled(&Ui(), &QQuickItem::widthChanged, [this] { RequestLayout(); });
    WhileEnabled(Ui().parentItem(), &QQuickItem::heightChanged, [this] { RequestLayout(); });
    Adjust();
}

QSizeF ClusterDescriptionLayout::GetTargetBodySize(qreal availableWidth) const
{
    // In a parent 600 high, with 100 taken up around the body, content of 700 is limited to 500,
    // while content of 200 keeps its height.
    const qreal room = std::max(0.0, Ui().parentItem()->height() - HeightAroundBody());
    return {availableWidth, std::min(contentRect->height(), room)};
}

Engine::Task<> ClusterDescriptionLayout::AdjustAsync(qreal availableWidth, std::stop_token stop)
{
    // At 0.3, a height of 100 with a target of 200 goes to 130, then 151, then 165.7; at 1 it
    // jumps there in one step.
    const qreal share = std::clamp(animationSpeed, 0.0, 1.0);
    for (int frameCount = 1;; ++frameCount) {
        const QSizeF targetBody = GetTargetBodySize(availableWidth);
        const QSizeF target(Ui().width(), HeightAroundBody() + targetBody.height());
        bodyRect->SetSize(bodyRect->size() + (targetBody - bodyRect->size()) * share);
        Ui().setHeight(std::lerp(Ui().height(), target.height(), share));
        if (CheckAdjustmentCompletion(targetBody, target, frameCount))
            co_return;
        co_await Engine::NextFrame(stop);
    }
}

bool ClusterDescriptionLayout::CheckAdjustmentCompletion(QSizeF targetBodySize, QSizeF targetObjectSize, int frameCount)
{
    if (frameCount < MinAnimationFrames || !IsNear(targetBodySize - bodyRect->size()) ||
        !IsNear(targetObjectSize - Ui().size()))
        return false;
    // With a share below 1 the easing only approaches its targets, so the small rest is set
    // outright.
    bodyRect->SetSize(targetBodySize);
    Ui().setHeight(targetObjectSize.height());
    return true;
}

} // namespace ModelScene
