/*
 * Builds the rows of the bookmark lists and handles clicks on them. Enabling a `Bookmark` calls
 * `Rebuild`, which destroys the old rows and lets the subclass choose which bookmarks get a new
 * one. Each row then acts on the controller directly, without the list being rebuilt.
 */
#include "Content/Bookmark/BookmarkLists.h"

#include "Content/Document/DocumentLabel.h"
#include "Shell/ObjectCreation/ObjectFactory.h"
#include "Shell/Pages/PageHandler.h"

namespace Content {

void BookmarkItemUi::Initialize(Engine::Ref<IBookmarkController> controller, const DocumentModel& bookmark)
{
    _controller = std::move(controller);
    _bookmarkData = bookmark;
    Engine::Required(*this, bookmarkToggleButton, "bookmarkToggleButton").SetState(true, false);
    Engine::Required(*this, title, "title").SetText(bookmark.Title);
    Engine::Required(*this, subTitle, "subTitle").SetText(KindLabelOf(bookmark.Type));
    Engine::Required(*this, contentTypeIcon, "contentTypeIcon")
        .SetSource(bookmark.Type == DocumentType::ManualBook ? manualBookIcon : simulationIcon);
}

void BookmarkItemUi::OnClick()
{
    // `value` throws if the row was never initialised.
    Engine::Guarded([this] { _controller->OpenBookmark(_bookmarkData.value()); });
}

void BookmarkItemUi::OnEnabled()
{
    WhileEnabled(bookmarkToggleButton, &Shell::ToggleButtonUi::toggleEvent, &BookmarkItemUi::OnToggle);
}

void BookmarkItemUi::OnToggle(bool isOn)
{
    // Adding appends to the list, so a bookmark switched off and on again becomes the newest: A,
    // B, C turns into B, C, A.
    if (isOn)
        _controller->AddBookmark(_bookmarkData.value());
    else
        _controller->RemoveBookmark(_bookmarkData.value().Name);
}

void ListBookmarkUi::Rebuild(Engine::Ref<IBookmarkController> controller)
{
    // Has to come first, since `CreateBookmarkItem` passes `Controller` on to each row.
    Controller = std::move(controller);
    ClearBookmarkItems();
    AddBookmarkItems(Controller->GetCurrentBookmarks());
}

void ListBookmarkUi::CreateBookmarkItem(const DocumentModel& bookmark)
{
    Engine::SceneObject& row =
        _objectFactory->Create(&Engine::Required(*this, bookmarkItemTemplate, "bookmarkItemTemplate"),
                               &Engine::Required(*this, bookmarkContainer, "bookmarkContainer"));
    // Recorded before the component is looked up, so that a row without a `BookmarkItemUi` is
    // cleared later too.
    _bookmarkItems.emplace_back(&row);
    if (auto* item = row.GetComponent<BookmarkItemUi>())
        item->Initialize(Controller, bookmark);
}

void ListBookmarkUi::ClearBookmarkItems()
{
    // The member is emptied before any row is destroyed. A row may already be gone, hence the
    // test.
    for (const auto& row : std::exchange(_bookmarkItems, {})) {
        if (row)
            row->Destroy();
    }
}

void BookmarkUi::Back()
{
    Engine::Guarded([this] { _pageHandler->Back(); });
}

void BookmarkUi::AddBookmarkItems(const Bookmarks& bookmarks)
{
    for (const DocumentModel& bookmark : bookmarks)
        CreateBookmarkItem(bookmark);
}

void MainMenuBookmarkUi::AddBookmarkItems(const Bookmarks& bookmarks)
{
    for (Engine::UiObject* object : std::as_const(viewObjects))
        object->SetActive(!bookmarks.empty());
    // Walks from the back, where the newest are: of A to E it shows E, D, C. The minimum is needed
    // because `for_each_n` does not stop at the end of a shorter list.
    std::for_each_n(bookmarks.rbegin(), std::min(int(bookmarks.size()), MaxCount),
                    [this](const DocumentModel& bookmark) { CreateBookmarkItem(bookmark); });
}

void Bookmark::OnEnabled()
{
    if (bookmarkView)
        bookmarkView->Rebuild(_controller);
}

} // namespace Content
