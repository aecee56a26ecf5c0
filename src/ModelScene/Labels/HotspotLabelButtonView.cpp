#include "ModelScene/Labels/HotspotLabelButtonView.h"

#include "ModelScene/Labels/HotspotButtonCluster.h"
#include "ModelScene/Labels/LabelEasing.h"

namespace ModelScene {

void HotspotLabelButtonView::Bind(const HotspotButtonCluster& cluster)
{
    Engine::Required(*this, titleText, "titleText").SetText(cluster.GetFinalDisplayText());
    Engine::Required(*this, fullscreenIcon, "fullscreenIcon").SetActive(cluster.HasIcon());
    if (cluster.IsMerged())
        SetGraphicColor(mergeColor);
    else
        SetGraphicColor(cluster.hasLevelMember ? levelColor : normalColor);
}

void HotspotLabelButtonView::SetGraphicColor(const HotspotGraphicColor& colorSet)
{
    Engine::Required(*this, background, "background").SetColor(colorSet.background);
    Engine::Required(*this, outline, "outline").SetColor(colorSet.outline);
    Engine::Required(*this, shadow, "shadow").SetColor(colorSet.shadow);
    Engine::Required(*this, titleText, "titleText").SetColor(colorSet.title);
}

void HotspotUIButtonController::SetTargetPosition(QPointF newTarget, QPointF startPosition)
{
    targetPosition = newTarget;
    if (std::exchange(isFirstUpdate, false))
        Ui().SetAnchoredPosition(InsideCanvas(startPosition));
}

void HotspotUIButtonController::OnLateUpdate()
{
    Ui().SetAnchoredPosition(InsideCanvas(EaseTowards(Ui().AnchoredPosition(), targetPosition, lerpSpeed)));
}

QPointF HotspotUIButtonController::InsideCanvas(QPointF centre) const
{
    const QQuickItem* canvas = Ui().parentItem();
    if (!canvas)
        return centre;
    // A label wider than the canvas keeps its middle in the canvas's middle.
    const auto clamp = [](double value, double halfSize, double extent) {
        return halfSize * 2 >= extent ? extent / 2 : std::clamp(value, halfSize, extent - halfSize);
    };
    return {clamp(centre.x(), Ui().width() / 2, canvas->width()),
            clamp(centre.y(), Ui().height() / 2, canvas->height())};
}

} // namespace ModelScene
