#pragma once

#include "Content/Document/DocumentModel.h"
#include "Engine/Injection/Injected.h"
#include "Engine/Scene/Component.h"
#include "Engine/Ui/UiObject.h"

namespace Device {
class ISettings;
}

namespace Content {

class IDocumentPresenter;

/// The oldest comes first.
using Bookmarks = std::vector<DocumentModel>;

/// The bookmarks, read from the settings once and written after every change. Of two with one name the first counts.
class BookmarkModel {
public:
    static constexpr auto BookmarkKey = "BookmarkData";

    explicit BookmarkModel(Engine::Ref<Device::ISettings> settings);

    const Content::Bookmarks& Bookmarks() const { return _bookmarks; }
    std::optional<DocumentModel> GetBookmark(const QString& documentName) const;
    void AddBookmark(DocumentModel bookmark);

    /// Gives whether there was one.
    bool RemoveBookmark(const QString& documentName);

    /// Whether the last change reached storage. A change that did not is kept in memory all the same.
    bool IsSaved() const { return _isSaved; }

private:
    void Load();
    void Save();

    Engine::Ref<Device::ISettings> _settings;
    Content::Bookmarks _bookmarks;
    bool _isSaved = true;
};

/// The bookmark list of the whole run.
class IBookmarkController : public QObject {
    Q_OBJECT

public:
    virtual std::optional<DocumentModel> GetBookmark(const QString& documentName) const = 0;
    virtual void AddBookmark(const DocumentModel& bookmark) = 0;
    virtual void RemoveBookmark(const QString& documentName) = 0;
    virtual void OpenBookmark(const DocumentModel& bookmark) = 0;

    /// Announces the list as it is.
    virtual void RefreshBookmarks() = 0;
    virtual const Bookmarks& GetCurrentBookmarks() const = 0;

signals:
    /// After every change. Lists on screen do not follow it: they are made anew whenever they are shown.
    void bookmarksUpdated();

    /// Once in a run, at the first change that could not be stored: from then on bookmarks last only until the app
    /// closes.
    void savingFailed();
};

/// What the bookmark views share: the list they act on.
class BaseBookmarkUi : public Engine::Component {
    Q_OBJECT
    QML_ANONYMOUS

protected:
    void AddBookmark(const DocumentModel& bookmark) { Controller->AddBookmark(bookmark); }
    void RemoveBookmark(const QString& documentName) { Controller->RemoveBookmark(documentName); }

    Engine::Ref<IBookmarkController> Controller;
};

class BookmarkController : public IBookmarkController, public Engine::Injectable {
public:
    std::optional<DocumentModel> GetBookmark(const QString& documentName) const override;
    void AddBookmark(const DocumentModel& bookmark) override;
    void RemoveBookmark(const QString& documentName) override;
    void OpenBookmark(const DocumentModel& bookmark) override;
    void RefreshBookmarks() override { emit bookmarksUpdated(); }
    const Bookmarks& GetCurrentBookmarks() const override { return _model->Bookmarks(); }

protected:
    void OnInjected() override { _model.emplace(_settings); }

private:
    void Announce();

    Engine::Injected<Device::ISettings> _settings{this};
    Engine::Injected<IDocumentPresenter> _documentPresenter{this};
    std::optional<BookmarkModel> _model;
    bool _hasToldOfFailure = false;
};

/// Shows `panel` once the bookmarks cannot be stored, so that the owner knows they will not outlast the app. `Close`
/// hides it again.
class BookmarkSavingNotice : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::UiObject* panel MEMBER panel)

public:
    Q_INVOKABLE void Close();

protected:
    void OnCreated() override;

private:
    Engine::UiObject* panel = nullptr;
    Engine::Injected<IBookmarkController> _controller{this};
};

} // namespace Content
