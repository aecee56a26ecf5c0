/*
 * Two ways of sizing an object: one scales a picture into its parent and repeats that when the
 * parent's size changes, the other copies an object's implicit size to its real one, within limits
 * if told to.
 */
#include "ModelScene/Dashboard/Fitters.h"

#include "Engine/Log.h"
#include "Engine/Ui/Graphics.h"

namespace ModelScene {

void FitImageToParent::ApplySettings()
{
    auto* image = GetComponent<Engine::ImageWidget>();
    if (!image || image->PictureSize().isEmpty()) {
        Engine::Log::Warning("کامپوننت Image یا Sprite روی این آبجکت وجود ندارد.");
        return;
    }
    image->SetPreserveAspect(true);
    image->SetPivot({0.5, 0.5});
    image->Stretch();

    const auto fit = [image] {
        // Negative sides count as zero. A picture of 400 by 200 in a parent of 300 by 300 becomes
        // 300 by 150.
        const QSizeF room = image->parentItem()->size().expandedTo({0, 0});
        image->SetSize(image->PictureSize().scaled(room, Qt::KeepAspectRatio));
    };
    Engine::Listen(image->parentItem(), &QQuickItem::widthChanged, this, fit);
    Engine::Listen(image->parentItem(), &QQuickItem::heightChanged, this, fit);
    // The listeners answer only later changes, so the first fit is made here.
    fit();
}

void MinMaxContentSizeFitter::OnEnabled()
{
    WhileEnabled(&Ui(), &QQuickItem::implicitWidthChanged, &MinMaxContentSizeFitter::SetLayoutHorizontal);
    WhileEnabled(&Ui(), &QQuickItem::implicitHeightChanged, &MinMaxContentSizeFitter::SetLayoutVertical);
    SetLayoutHorizontal();
    SetLayoutVertical();
}

void MinMaxContentSizeFitter::SetLayoutHorizontal()
{
    // The lower limit is applied last and wins if the two cross: with a minimum of 50 and a
    // maximum of 20, the width is 50.
    if (const qreal width = Ui().implicitWidth(); horizontalFit)
        Ui().setWidth(m_ClampHorizontal ? std::max(m_MinWidth, std::min(width, m_MaxWidth)) : width);
}

void MinMaxContentSizeFitter::SetLayoutVertical()
{
    if (const qreal height = Ui().implicitHeight(); verticalFit)
        Ui().setHeight(m_ClampVertical ? std::max(m_MinHeight, std::min(height, m_MaxHeight)) : height);
}

} // namespace ModelScene
