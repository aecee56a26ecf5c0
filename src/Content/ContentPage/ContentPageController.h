#pragma once

#include "Content/Bookmark/ContentBookmark.h"
#include "Content/Collection/ContentCollectionController.h"
#include "Shell/Pages/Page.h"

namespace Shell {
class PageHandler;
}

namespace Content {

class ContentModel;

/// The title bar of a content page; it shows and hides the object that carries it.
class ContentPageView : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::TextWidget* title MEMBER title)
    Q_PROPERTY(Shell::ButtonUi* backButton MEMBER backButton)

public:
    void Show(const IContent& content);
    void Close() { Owner().SetActive(false); }

signals:
    void back();

protected:
    void OnEnabled() override;

private:
    Engine::TextWidget* title = nullptr;
    Shell::ButtonUi* backButton = nullptr;
};

/// The page that shows a content model. It keeps the model, so that the history can reopen it.
class ContentPageController : public Shell::PageController, public Shell::IPageDataController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Content::ContentBookmark* bookmark MEMBER bookmark)
    Q_PROPERTY(Content::ContentPageView* contentView MEMBER contentView)
    Q_PROPERTY(Content::ContentCollectionController* contentController MEMBER contentController)

public:
    void Open(const std::shared_ptr<Shell::PageData>& data) override;
    void Open() override;
    void Close() override;

private:
    ContentBookmark* bookmark = nullptr;
    ContentPageView* contentView = nullptr;
    ContentCollectionController* contentController = nullptr;
    std::shared_ptr<ContentModel> _data;
    /// Taken at every opening and run at every closing, so that what the page was opened over comes back.
    std::function<void()> _onClose;
    Engine::Injected<Shell::PageHandler> _pageHandler{this};
    Engine::Subscriptions _whileOpen;
};

} // namespace Content
