/*
 * Loads a model's items through the factory, shows them in the view, and moves the index when the
 * view asks for the next or previous one.
 */
#include "Content/Collection/ContentCollectionController.h"

#include "Content/Model/ContentModel.h"

namespace Content {

void ContentCollectionController::Open(const IContentModel& contentModel)
{
    Engine::Required(*this, contentFactory, "contentFactory");
    Engine::Required(*this, contentView, "contentView");
    // Drops the subscriptions of an earlier `Open`, or one request would move two steps.
    _whileOpen.Clear();
    _whileOpen.Add(contentView, &ContentCollectionView::nextContent, this, &ContentCollectionController::ShowNext);
    _whileOpen.Add(contentView, &ContentCollectionView::previousContent, this,
                   &ContentCollectionController::ShowPrevious);
    _currentIndex = contentModel.ContentIndex();
    const ContentControllers& items = contentFactory->Load(contentModel);
    _count = int(items.size());
    contentView->Show(items, contentModel);
}

void ContentCollectionController::Close()
{
    // The subscriptions double as the mark of being open.
    if (_whileOpen.IsEmpty())
        return;
    _whileOpen.Clear();
    contentFactory->UnLoad();
    contentView->Close();
}

void ContentCollectionController::ShowNext()
{
    // Stops at the ends without wrapping: with 3 items the index goes no higher than 2.
    if (_currentIndex < _count - 1)
        contentView->ChangeIndex(++_currentIndex);
}

void ContentCollectionController::ShowPrevious()
{
    if (_currentIndex > 0)
        contentView->ChangeIndex(--_currentIndex);
}

} // namespace Content
