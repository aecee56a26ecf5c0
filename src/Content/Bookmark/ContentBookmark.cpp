#include "Content/Bookmark/ContentBookmark.h"

#include "Content/Model/ContentData.h"

namespace Content {

void ContentBookmarkUi::Initialize(Engine::Ref<IBookmarkController> controller, const IContent& content)
{
    _controller = std::move(controller);
    const auto found = _controller->GetBookmark(content.ContentName());
    _bookmarkData = found.value_or(DocumentModel(content.ContentName(), content.ContentTitle(), documentType));
    bookmarkToggleButton->SetState(found.has_value(), false);
}

void ContentBookmarkUi::OnEnabled()
{
    WhileEnabled(bookmarkToggleButton, &Shell::ToggleButtonUi::toggleEvent, &ContentBookmarkUi::OnToggle);
}

void ContentBookmarkUi::OnToggle(bool isOn)
{
    if (!_bookmarkData)
        return;
    if (isOn)
        _controller->AddBookmark(*_bookmarkData);
    else
        _controller->RemoveBookmark(_bookmarkData->Name);
}

void ContentBookmark::InitializeBookmarkSystem(const IContent& content)
{
    if (bookmarkView)
        bookmarkView->Initialize(_controller, content);
}

} // namespace Content
