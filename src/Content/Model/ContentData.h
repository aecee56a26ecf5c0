#pragma once

#include "Content/Model/MediaClips.h"

namespace Content {

class Record;

/// Where the single view anchors its sheet for an item.
enum class ContentPosition { Left, Right, Center };

/// What a page can show: an item or a holder.
class IContent {
public:
    virtual ~IContent() = default;
    virtual QString ContentName() const = 0;
    virtual QString ContentTitle() const = 0;
};

/// One item: a titled text with an optional medium and voice-over.
class IContentData : public IContent {
public:
    virtual QString ContentID() const = 0;
    virtual QString ContentDescription() const = 0;
    virtual ContentPosition Position() const = 0;

    /// None when the item has no media.
    virtual const MediaClipHolder* ClipsHolder() const = 0;
};

/// Whether an item is written inside its slot or in a file of its own.
enum class ItemForm { Inline, Asset };

/// Which of an item's fields the authoring tool offers. They are kept as written, and nothing acts on them.
struct ItemAuthoring {
    bool hasId = true;
    bool hasName = true;
    bool hasTitle = true;
    bool hasDescription = true;
    bool hasVoiceOver = true;
};

/// An item without a medium, and the base of the other kinds.
class ContentData : public virtual IContentData {
public:
    ContentData(QString name, QString id, QString title, QString description);
    ContentData(const Record& record, ItemForm form);

    QString ContentName() const override { return _name; }
    QString ContentTitle() const override { return _title; }
    QString ContentID() const override { return _id; }
    QString ContentDescription() const override { return _description; }
    ContentPosition Position() const override { return _position; }
    const MediaClipHolder* ClipsHolder() const override { return _clips.Clips().empty() ? nullptr : &_clips; }
    const ItemAuthoring& Authoring() const { return _authoring; }

protected:
    template <class Model, class Medium>
    void PrependClip(const Medium& medium)
    {
        _clips.Clips().insert(_clips.Clips().begin(), std::make_unique<Model>(medium));
    }

private:
    ItemAuthoring _authoring;
    QString _name;
    QString _id;
    QString _title;
    QString _description;
    ContentPosition _position = ContentPosition::Left;
    MediaClipHolder _clips;
};

/// An item of any kind in a file of its own, `Items/<key>.json`.
struct ContentDataAsset : Engine::Asset {
    static std::shared_ptr<ContentDataAsset> Read(Engine::Assets& assets, const QString& key);

    std::shared_ptr<IContentData> item;
};

/// A slot that holds one item, inline or as an asset, or none. Only the side that it was written with counts.
class ContentReference {
public:
    ContentReference() = default;
    explicit ContentReference(const Record& record);

    std::shared_ptr<IContentData> Content() const;

    /// The key of the item's file, which may differ from the item's own name, or the name of an inline item.
    QString ContentName() const;
    bool HasPublished() const { return _hasPublished; }

    /// Whether the item is meant for the search index, which the pack's build makes; the app does not read it.
    bool HasSearchIndex() const { return _hasSearchIndex; }
    bool ShouldIndex() const { return _hasPublished && _hasSearchIndex; }
    bool IsAsset() const { return _isAsset; }

private:
    bool _hasPublished = true;
    bool _hasSearchIndex = false;
    bool _isAsset = false;
    std::shared_ptr<IContentData> _content;
    QString _assetKey;
    std::shared_ptr<ContentDataAsset> _contentAsset;
};

} // namespace Content
