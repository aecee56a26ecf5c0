/*
 * Sets a page's toggle by whether its content is bookmarked, and adds or removes that bookmark
 * when the toggle changes.
 */
#include "Content/Bookmark/ContentBookmark.h"

#include "Content/Model/ContentData.h"

namespace Content {

void ContentBookmarkUi::Initialize(Engine::Ref<IBookmarkController> controller, const IContent& content)
{
    Controller = std::move(controller);
    const auto found = Controller->GetBookmark(content.ContentName());
    // A stored bookmark is preferred; otherwise one is built from the content and the page's
    // `documentType`, ready to be added.
    _bookmarkData = found.value_or(DocumentModel(content.ContentName(), content.ContentTitle(), documentType));
    Engine::Required(*this, bookmarkToggleButton, "bookmarkToggleButton").SetState(found.has_value(), false);
}

void ContentBookmarkUi::OnEnabled()
{
    WhileEnabled(bookmarkToggleButton, &Shell::ToggleButtonUi::toggleEvent, &ContentBookmarkUi::OnToggle);
}

void ContentBookmarkUi::OnToggle(bool isOn)
{
    // The toggle is listened to from enabling on, which may be before `Initialize` has supplied a
    // bookmark.
    if (!_bookmarkData)
        return;
    if (isOn)
        AddBookmark(*_bookmarkData);
    else
        RemoveBookmark(_bookmarkData->Name);
}

void ContentBookmark::InitializeBookmarkSystem(const IContent& content)
{
    if (bookmarkView)
        bookmarkView->Initialize(_controller, content);
}

} // namespace Content
