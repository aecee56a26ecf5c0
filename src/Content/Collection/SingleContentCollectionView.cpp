/*
 * Shows one item of a collection at a time. OnShown hides the items, which the factory delivers
 * shown, and GoTo swaps the current one and fits buttons, title, position and height to it. The
 * buttons only emit signals; the view does not change its index by itself.
 */
#include "Content/Collection/SingleContentCollectionView.h"

#include "Content/Model/ContentData.h"

namespace Content {

void ContentPositionHandler::SetPosition(ContentPosition position)
{
    const qreal side = position == ContentPosition::Center ? 0.5 : position == ContentPosition::Right ? 1 : 0;
    Ui().SetPivot({side, 0});
    Ui().SetAnchors({side, 0}, {side, 0});
    // The sign turns with the side so that the padding points inwards: a padding of 20 gives 20 at
    // the left, 0 in the centre and -20 at the right.
    Ui().SetAnchoredPosition({std::lerp(padding, -padding, side), 0});
}

void ContentHeightHandler::SetPanelSize()
{
    using enum Shell::PanelSizeState;
    Engine::Required(*this, contentPanel, "contentPanel")
        .SetInitializeSize(Engine::Required(*this, mediaController, "mediaController").HasMediaVisual() ? HalfOpen
                                                                                                        : Closed);
}

void SingleContentCollectionView::OnShown()
{
    _whileShown.Add(nextButton, &Shell::BaseButtonUi::clickEvent, this, [this] { emit nextContent(); });
    _whileShown.Add(previousButton, &Shell::BaseButtonUi::clickEvent, this, [this] { emit previousContent(); });
    for (const auto& item : _contentControllers)
        item->Hide();
}

void SingleContentCollectionView::GoTo(int index)
{
    // Of three items, index 0 shows only the next button, 1 shows both and 2 only the previous
    // one.
    ShowButtons(index > 0, index + 1 < std::ssize(_contentControllers));
    scrollRect->SetNormalizedPosition(1);

    // Empty on the first call after a close.
    if (_currentController)
        _currentController->Hide();
    _currentController = _contentControllers[index];
    _currentController->Show();
    _currentController->Focus();

    const IContentData& content = _currentController->Content();
    // Each extra needs both its flag and its object, so a page can do without it.
    if (hasPanelTitle && panelTitle)
        panelTitle->SetText(content.ContentTitle());
    if (hasPositionChanger && contentPositionHandler)
        contentPositionHandler->SetPosition(content.Position());
    // Has to follow Focus, which hands this item's clips to the media panel; earlier, the height
    // would be chosen by the previous item's media.
    if (hasDraggablePanel && heightHandler)
        heightHandler->SetPanelSize();
}

void SingleContentCollectionView::OnClosed()
{
    ShowButtons(false, false);
    // The item is not hidden here; ContentFactory::UnLoad does that when it clears the items.
    _currentController = nullptr;
}

void SingleContentCollectionView::ShowButtons(bool hasPrevious, bool hasNext)
{
    if (previousButton)
        previousButton->Owner().SetActive(hasPrevious);
    if (nextButton)
        nextButton->Owner().SetActive(hasNext);
}

} // namespace Content
