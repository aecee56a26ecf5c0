#pragma once

#include "Content/Model/ContentData.h"
#include "Shell/Pages/Page.h"

namespace Content {

/// What opening a holder from a hotspot leads to: a content page, a nested map or the dashboard display.
enum class ContentHolderType { Description, NormalHotspot, UiHotspot };

/// A titled group of items.
class IContentHolder : public IContent {
public:
    virtual const std::vector<ContentReference>& Contents() const = 0;
    virtual ContentHolderType Type() const = 0;
    virtual bool HasPublished() const = 0;

    /// The item that stands for the holder: that of its first published slot, which may be empty.
    std::shared_ptr<IContentData> GetFirstContent() const;

    /// The items of the slots that are published and not empty.
    std::vector<std::shared_ptr<IContentData>> PublishedContents() const;
};

/// Which of a holder's fields the authoring tool offers. They are kept as written, and nothing acts on them.
struct HolderAuthoring {
    bool hasTitle = true;
    bool hasDescription = true;
    bool hasIcon = true;
};

/// The holder in `Holders/<key>.json`. Its key is its name, which documents and bookmarks store.
class ContentHolderAsset : public IContentHolder, public Engine::Asset, public Shell::PageData {
public:
    ContentHolderAsset(QString name, const Record& record);
    static std::shared_ptr<ContentHolderAsset> Read(Engine::Assets& assets, const QString& key);

    QString ContentName() const override { return _name; }
    QString ContentTitle() const override { return _title; }
    const std::vector<ContentReference>& Contents() const override { return _contents; }
    ContentHolderType Type() const override { return _contentType; }
    bool HasPublished() const override { return _hasPublished; }

    /// Whether the holder is meant for the search index, which the pack's build makes; the app does not read it.
    bool HasSearchIndex() const { return _hasSearchIndex; }
    bool ShouldIndex() const { return _hasPublished && _hasSearchIndex; }
    QString Description() const { return _description; }
    QUrl Icon() const { return _icon; }
    const HolderAuthoring& Authoring() const { return _authoring; }

private:
    QString _name;
    bool _hasPublished;
    bool _hasSearchIndex;
    HolderAuthoring _authoring;
    QString _title;
    QString _description;
    QUrl _icon;
    ContentHolderType _contentType;
    std::vector<ContentReference> _contents;
};

/// A holder put together while the app runs rather than read from the pack. It counts as unpublished.
class ContentHolder : public IContentHolder {
public:
    ContentHolder(ContentReference content, ContentHolderType contentType)
        : _contents{std::move(content)}, _contentType(contentType)
    {}
    ContentHolder(QString contentName, QString contentTitle, std::vector<ContentReference> contents,
                  ContentHolderType contentType)
        : _contentName(std::move(contentName)), _contentTitle(std::move(contentTitle)), _contents(std::move(contents)),
          _contentType(contentType)
    {}

    QString ContentName() const override { return _contentName; }
    void SetContentName(QString contentName) { _contentName = std::move(contentName); }
    QString ContentTitle() const override { return _contentTitle; }
    void SetContentTitle(QString contentTitle) { _contentTitle = std::move(contentTitle); }
    ContentHolderType Type() const override { return _contentType; }
    void SetType(ContentHolderType contentType) { _contentType = contentType; }
    const std::vector<ContentReference>& Contents() const override { return _contents; }
    bool HasPublished() const override { return false; }

private:
    QString _contentName;
    QString _contentTitle;
    std::vector<ContentReference> _contents;
    ContentHolderType _contentType;
};

/// The list of holders in `Categories/<key>.json`. A holder that cannot be read is logged and left out.
class ContentCategoryAsset : public Engine::Asset {
public:
    static std::shared_ptr<ContentCategoryAsset> Read(Engine::Assets& assets, const QString& key);

    const std::vector<std::shared_ptr<ContentHolderAsset>>& ContentHolders() const { return _contentHolders; }

private:
    std::vector<std::shared_ptr<ContentHolderAsset>> _contentHolders;
};

} // namespace Content
