#pragma once

#include "Content/Bookmark/BookmarkController.h"
#include "Shell/Buttons/ToggleButtonUi.h"

namespace Content {

class IContent;

/// The toggle that bookmarks what a page shows.
class ContentBookmarkUi : public BaseBookmarkUi {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Shell::ToggleButtonUi* bookmarkToggleButton MEMBER bookmarkToggleButton)
    Q_PROPERTY(Content::DocumentType documentType MEMBER documentType)

public:
    void Initialize(Engine::Ref<IBookmarkController> controller, const IContent& content);

protected:
    void OnEnabled() override;

private:
    void OnToggle(bool isOn);

    Shell::ToggleButtonUi* bookmarkToggleButton = nullptr;
    DocumentType documentType = DocumentType::ManualBook;
    /// The bookmark that was found for the content, or else the one to add.
    std::optional<DocumentModel> _bookmarkData;
};

/// Connects a page's bookmark toggle to the bookmark list.
class ContentBookmark : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Content::ContentBookmarkUi* bookmarkView MEMBER bookmarkView)

public:
    /// Call it whenever the page shows other content.
    void InitializeBookmarkSystem(const IContent& content);

private:
    ContentBookmarkUi* bookmarkView = nullptr;
    Engine::Injected<IBookmarkController> _controller{this};
};

} // namespace Content
