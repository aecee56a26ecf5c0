/*
 * Declares the views that list bookmarks and the row they share. `ListBookmarkUi` creates and
 * clears rows, and its subclasses decide which bookmarks to show and in what order. `Bookmark` is
 * the trigger: it hands its injected controller to the list, which hands it on to every row.
 */
#pragma once

#include "Content/Bookmark/BookmarkController.h"
#include "Shell/Buttons/ToggleButtonUi.h"

#include <QQmlComponent>
#include <QQmlListProperty>

namespace Shell {
// Declared only, as this header just names them as type arguments; the source file includes the
// full types.
class ObjectFactory;
class PageHandler;
} // namespace Shell

namespace Content {

/// One row of a bookmark list. It stays when its toggle removes the bookmark, so that it can be put back.
class BookmarkItemUi : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::TextWidget* title MEMBER title)
    Q_PROPERTY(Engine::TextWidget* subTitle MEMBER subTitle)
    Q_PROPERTY(Shell::ToggleButtonUi* bookmarkToggleButton MEMBER bookmarkToggleButton)
    Q_PROPERTY(Engine::ImageWidget* contentTypeIcon MEMBER contentTypeIcon)
    Q_PROPERTY(QUrl manualBookIcon MEMBER manualBookIcon)
    Q_PROPERTY(QUrl simulationIcon MEMBER simulationIcon)

public:
    // Call it before the row is clicked or toggled, since both need the bookmark and the
    // controller it stores.
    void Initialize(Engine::Ref<IBookmarkController> controller, const DocumentModel& bookmark);
    Q_INVOKABLE void OnClick();

protected:
    void OnEnabled() override;

private:
    void OnToggle(bool isOn);

    Engine::TextWidget* title = nullptr;
    Engine::TextWidget* subTitle = nullptr;
    Shell::ToggleButtonUi* bookmarkToggleButton = nullptr;
    Engine::ImageWidget* contentTypeIcon = nullptr;
    QUrl manualBookIcon;
    QUrl simulationIcon;
    Engine::Ref<IBookmarkController> _controller;
    // The row's own copy, so that the toggle can add the bookmark again after the controller has
    // dropped its entry.
    std::optional<DocumentModel> _bookmarkData;
};

/// A snapshot of the bookmarks as rows.
class ListBookmarkUi : public BaseBookmarkUi {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QQuickItem* bookmarkContainer MEMBER bookmarkContainer)
    Q_PROPERTY(QQmlComponent* bookmarkItemTemplate MEMBER bookmarkItemTemplate)

public:
    // Can be called repeatedly; each call replaces all rows. Later changes to the bookmarks do not
    // show until the next call.
    void Rebuild(Engine::Ref<IBookmarkController> controller);

protected:
    // Called by `Rebuild` once the controller is set and the old rows are cleared. Implementations
    // call `CreateBookmarkItem` for each bookmark they want, in display order.
    virtual void AddBookmarkItems(const Bookmarks& bookmarks) = 0;
    void CreateBookmarkItem(const DocumentModel& bookmark);

private:
    void ClearBookmarkItems();

    QQuickItem* bookmarkContainer = nullptr;
    QQmlComponent* bookmarkItemTemplate = nullptr;
    // The rows made since the last clearing, kept so that the next `Rebuild` can destroy them.
    std::vector<Engine::Ref<Engine::SceneObject>> _bookmarkItems;
    Engine::Injected<Shell::ObjectFactory> _objectFactory{this};
};

/// All bookmarks, the oldest first.
class BookmarkUi : public ListBookmarkUi {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void Back();

protected:
    void AddBookmarkItems(const Bookmarks& bookmarks) override;

private:
    Engine::Injected<Shell::PageHandler> _pageHandler{this};
};

/// The newest bookmarks, the newest first; `viewObjects` show only when there are any.
class MainMenuBookmarkUi : public ListBookmarkUi {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<Engine::UiObject> viewObjects READ ViewObjects)

public:
    // An upper limit; with fewer bookmarks there are just fewer rows.
    static constexpr int MaxCount = 3;

protected:
    void AddBookmarkItems(const Bookmarks& bookmarks) override;

private:
    // Gives QML direct access to the list, so the objects can be written as an array in the scene.
    QQmlListProperty<Engine::UiObject> ViewObjects() { return {this, &viewObjects}; }

    QList<Engine::UiObject*> viewObjects;
};

/// Fills a bookmark list whenever it is enabled.
class Bookmark : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Content::ListBookmarkUi* bookmarkView MEMBER bookmarkView)

protected:
    void OnEnabled() override;

private:
    // Optional: without a view, enabling does nothing.
    ListBookmarkUi* bookmarkView = nullptr;
    Engine::Injected<IBookmarkController> _controller{this};
};

} // namespace Content
