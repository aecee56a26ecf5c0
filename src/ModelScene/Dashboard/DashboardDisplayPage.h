#pragma once

#include "Content/Bookmark/ContentBookmark.h"
#include "Content/Collection/ContentCollectionController.h"
#include "Content/Model/ContentHolder.h"
#include "Shell/Pages/Page.h"

namespace Shell {
class ObjectFactory;
class PageHandler;
} // namespace Shell

namespace ModelScene {

struct HotspotItem;

/// The title bar of the dashboard display.
class DashboardDisplayPageUi : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::TextWidget* title MEMBER title)
    Q_PROPERTY(Shell::ButtonUi* backButton MEMBER backButton)

public:
    void SetData(const Content::IContentData& data)
    {
        Engine::Required(*this, title, "title").SetText(data.ContentTitle());
    }

signals:
    void backEvent();

protected:
    void OnEnabled() override;

private:
    Engine::TextWidget* title = nullptr;
    Shell::ButtonUi* backButton = nullptr;
};

/// The page that explains the instrument cluster on 2D maps. It keeps its holder, and the history reopens it at that
/// holder's map.
class DashboardDisplayPageController : public Shell::PageController, public Shell::IPageDataController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ModelScene::DashboardDisplayPageUi* view MEMBER view)
    Q_PROPERTY(QQuickItem* hotspotPageParent MEMBER hotspotPageParent)
    Q_PROPERTY(Content::ContentBookmark* bookmark MEMBER bookmark)
    Q_PROPERTY(Content::ContentCollectionController* contentController MEMBER contentController)

public:
    void Open(const std::shared_ptr<Shell::PageData>& data) override;
    void Open() override;
    void Close() override;

private:
    /// The one page serves both orientations, so a turn that closes and reopens it must leave the owner where they
    /// were: the map, its history and a lamp that is being described.
    bool IsTurning() const;
    void Back();
    void OnHotspotChanged(const HotspotItem& item);

    DashboardDisplayPageUi* view = nullptr;
    QQuickItem* hotspotPageParent = nullptr;
    Content::ContentBookmark* bookmark = nullptr;
    Content::ContentCollectionController* contentController = nullptr;
    Engine::Injected<Shell::PageHandler> _pageHandler{this};
    Engine::Injected<Shell::ObjectFactory> _objectFactory{this};
    std::shared_ptr<Content::IContentHolder> _contentHolder;
    std::function<void()> _onClose;
    Engine::Subscriptions _whileOpen;
};

} // namespace ModelScene
