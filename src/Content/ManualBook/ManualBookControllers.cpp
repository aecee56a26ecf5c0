/*
 * Connects the manual's lists to page navigation. The tab looks up its category and shows the
 * sections; a chosen section is itself the data for the section page, which in turn opens a chosen
 * chapter as a content model. Both controllers clear their view when they go, and fill it again on
 * the next enabling or opening.
 */
#include "Content/ManualBook/ManualBookControllers.h"

#include "Content/Model/ContentModel.h"
#include "Shell/Pages/PageHandler.h"

namespace Content {

using Shell::PageName;

void ManualBookTabController::OnEnabled()
{
    if (!view)
        return;
    WhileEnabled(view, &ManualBookTabView::categorySelected,
                 [this](const std::shared_ptr<ContentHolderAsset>& section) {
                     _pageHandler->Open(PageName::ManualBookMain, section);
                 });
    // Looked up anew at each enabling, so a changed `data` takes effect the next time the tab
    // appears.
    _category = _assets->Find<ContentCategoryAsset>(data);
    if (_category)
        view->Show(*_category);
}

void ManualBookTabController::OnDisabled()
{
    if (view)
        view->Clear();
}

void ManualBookController::Open(const std::shared_ptr<Shell::PageData>& category)
{
    auto section = std::dynamic_pointer_cast<ContentHolderAsset>(category);
    // Also covers reopening before any section was kept: the page then stays closed, as the base
    // is opened only after this check.
    if (!section)
        return;
    PageController::Open();
    _currentCategory = std::move(section);
    if (view)
        view->Show(*_currentCategory);
}

void ManualBookController::Close()
{
    if (view)
        view->Clear();
    PageController::Close();
}

void ManualBookController::OnEnabled()
{
    WhileEnabled(view, &ManualBookView::contentHolderSelected, [this](const std::shared_ptr<IContentData>& chapter) {
        // A chapter is the model's only content here, so the position is 0.
        _pageHandler->Open(PageName::ManualBookContent, std::make_shared<ContentModel>(chapter, 0));
    });
    WhileEnabled(view, &ManualBookView::back, [this] { _pageHandler->Back(); });
}

} // namespace Content
