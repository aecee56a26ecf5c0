#pragma once

#include "Content/ManualBook/ManualBookViews.h"
#include "Shell/Pages/Page.h"

namespace Shell {
class PageHandler;
}

namespace Content {

/// The main menu's tab with the sections of the category whose key is `data`.
class ManualBookTabController : public Shell::Panel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString data MEMBER data)
    Q_PROPERTY(Content::ManualBookTabView* view MEMBER view)

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    QString data;
    ManualBookTabView* view = nullptr;
    std::shared_ptr<ContentCategoryAsset> _category;
    Engine::Injected<Engine::Assets> _assets{this};
    Engine::Injected<Shell::PageHandler> _pageHandler{this};
};

/// The page of one section. It keeps the section, so that the history can reopen it.
class ManualBookController : public Shell::PageController, public Shell::IPageDataController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Content::ManualBookView* view MEMBER view)

public:
    void Open(const std::shared_ptr<Shell::PageData>& category) override;
    void Open() override { Open(_currentCategory); }
    void Close() override;

protected:
    void OnEnabled() override;

private:
    ManualBookView* view = nullptr;
    std::shared_ptr<ContentHolderAsset> _currentCategory;
    Engine::Injected<Shell::PageHandler> _pageHandler{this};
};

} // namespace Content
