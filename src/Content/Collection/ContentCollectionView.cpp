/*
 * Opens a collection in a fixed order: the items are stored and the progress count is set, the
 * derived view prepares itself in OnShown, and then the model's current index goes through
 * ChangeIndex to GoTo.
 */
#include "Content/Collection/ContentCollectionView.h"

#include "Content/Model/ContentModel.h"

namespace Content {

void ContentCollectionView::Show(const ContentControllers& contentControllers, const IContentModel& contentModel)
{
    Engine::Required(*this, progressUi, "progressUi");
    Engine::Required(*this, scrollRect, "scrollRect");
    _contentControllers = contentControllers;
    _whileShown.Clear();
    _progressController->SetProgressCount(int(contentControllers.size()));
    OnShown();
    ChangeIndex(contentModel.ContentIndex());
}

void ContentCollectionView::ChangeIndex(int index)
{
    // With three items, 0 to 2 pass, while -1 and 3 leave progress and view untouched. An empty
    // collection never gets as far as GoTo.
    if (index < 0 || index >= std::ssize(_contentControllers))
        return;
    MarkProgress(index);
    GoTo(index);
}

void ContentCollectionView::Close()
{
    _whileShown.Clear();
    OnClosed();
}

} // namespace Content
