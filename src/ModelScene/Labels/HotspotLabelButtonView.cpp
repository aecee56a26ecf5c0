/*
 * Fills a label from its cluster and glides it to its place. Bind sets text, icon and colours in
 * one go, while SetTargetPosition only stores a goal that OnLateUpdate approaches.
 */
#include "ModelScene/Labels/HotspotLabelButtonView.h"

#include "ModelScene/Labels/HotspotButtonCluster.h"
#include "ModelScene/Labels/LabelEasing.h"

namespace ModelScene {

void HotspotLabelButtonView::Bind(const HotspotButtonCluster& cluster)
{
    Engine::Required(*this, titleText, "titleText").SetText(cluster.GetFinalDisplayText());
    Engine::Required(*this, fullscreenIcon, "fullscreenIcon").SetActive(cluster.HasIcon());
    // Merging outranks a level member: three hotspots with a level among them show "3" in
    // mergeColor.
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
        Ui().SetAnchoredPosition(startPosition);
}

void HotspotUIButtonController::OnLateUpdate()
{
    // Eases from where the label is now, so a new target midway causes no jump. With lerpSpeed 10
    // and a frame time of 0.02, 100 units left become 80.
    Ui().SetAnchoredPosition(EaseTowards(Ui().AnchoredPosition(), targetPosition, lerpSpeed));
}

} // namespace ModelScene
