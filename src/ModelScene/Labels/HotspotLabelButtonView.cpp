#include "ModelScene/Labels/HotspotLabelButtonView.h"

#include "ModelScene/Labels/HotspotButtonCluster.h"
#include "ModelScene/Labels/LabelEasing.h"

namespace ModelScene {

void HotspotLabelButtonView::Bind(const HotspotButtonCluster& cluster)
{
    titleText->SetText(cluster.GetFinalDisplayText());
    fullscreenIcon->SetActive(cluster.HasIcon());
    if (cluster.IsMerged())
        SetGraphicColor(mergeColor);
    else
        SetGraphicColor(cluster.hasLevelMember ? levelColor : normalColor);
}

void HotspotLabelButtonView::SetGraphicColor(const HotspotGraphicColor& colorSet)
{
    background->SetColor(colorSet.background);
    outline->SetColor(colorSet.outline);
    shadow->SetColor(colorSet.shadow);
    titleText->SetColor(colorSet.title);
}

void HotspotUIButtonController::SetTargetPosition(QPointF newTarget, QPointF startPosition)
{
    targetPosition = newTarget;
    if (std::exchange(isFirstUpdate, false))
        Ui().SetAnchoredPosition(startPosition);
}

void HotspotUIButtonController::OnLateUpdate()
{
    Ui().SetAnchoredPosition(EaseTowards(Ui().AnchoredPosition(), targetPosition, lerpSpeed));
}

} // namespace ModelScene
