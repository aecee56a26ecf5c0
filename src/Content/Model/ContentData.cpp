/*
 * Builds items from the records of a pack. A slot either names an item's file, which ends up in
 * `ContentDataAsset::Read`, or holds the item inline; both ways meet in `ReadItem`, which picks
 * the class by the record's kind and form. The constructors then read the fields and collect the
 * clips that the players get. A hotspot item has a slot of its own, so reading one item can lead
 * to reading another.
 */
#include "Content/Loading/Record.h"
#include "Content/Model/ContentKinds.h"

namespace Content {
namespace {

// An empty path gives null, so callers test the pointer and not the path.
template <class Addressable>
std::shared_ptr<Addressable> ReadReference(const Record& record, const QString& field)
{
    const QString key = record.Text(field);
    return key.isEmpty() ? nullptr : std::make_shared<Addressable>(record.Pack(), key);
}

// Gives both forms of a kind one signature, so that `ReadItem` can keep them in one table. Without
// an `Asset` argument the same class serves both forms.
template <class Inline, class Asset = Inline>
std::shared_ptr<IContentData> ReadKind(const Record& record, ItemForm form)
{
    if (form == ItemForm::Asset)
        return std::make_shared<Asset>(record, form);
    return std::make_shared<Inline>(record, form);
}

std::shared_ptr<IContentData> ReadItem(const Record& record, ItemForm form)
{
    static const std::map<QString, decltype(&ReadKind<ContentData>)> Kinds{
        {"", &ReadKind<ContentData>},
        {"basic", &ReadKind<ContentData>},
        {"audio", &ReadKind<AudioContent, AudioContentAsset>},
        {"image", &ReadKind<ImageContent, ImageContentAsset>},
        {"video", &ReadKind<VideoContent, VideoContentAsset>},
        {"render", &ReadKind<RenderContent, RenderContentAsset>},
        {"html", &ReadKind<HtmlContent, HtmlContentAsset>},
        {"hotspot", &ReadKind<HotspotContent, HotspotContentAsset>},
        {"cluster", &ReadKind<ClusterData>},
    };
    const QString name = record.Text("kind");
    const auto kind = Kinds.find(name);
    // `Fail` must not return here, because the line after it dereferences the iterator.
    if (kind == Kinds.end())
        record.Fail("kind", QString("there is no kind '%1'").arg(name));
    return kind->second(record, form);
}

QString PageAddress(const QString& name, const QString& anchor, bool hasAnchor)
{
    return hasAnchor ? "Catalogue/" + name + ".html#" + anchor : "Catalogue/" + name + ".html";
}

} // namespace

ContentData::ContentData(QString name, QString id, QString title, QString description)
    : _name(std::move(name)), _id(std::move(id)), _title(std::move(title)), _description(std::move(description))
{}

// The form changes only where the name and id are read from; the other fields have the same keys
// in both forms. The position names stand in the order of the enum, so keep the two in step.
ContentData::ContentData(const Record& record, ItemForm form)
    : _authoring{.hasId = record.Flag("hasId", true),
                 .hasName = record.Flag("hasName", true),
                 .hasTitle = record.Flag("hasTitle", true),
                 .hasDescription = record.Flag("hasDescription", true),
                 .hasVoiceOver = record.Flag("hasVoiceOver", true)},
      _name(record.Text(form == ItemForm::Asset ? "contentName" : "name")),
      _id(record.Text(form == ItemForm::Asset ? "contentID" : "id")), _title(record.Text("title")),
      _description(record.Text("description")),
      _position(record.Choice<ContentPosition>("position", {"Left", "Right", "Center"}))
{
    // Runs before the constructor of a derived kind, which prepends its own medium. A video with a
    // voice-over thus has [voice-over] here and [video, voice-over] in the end.
    if (const auto voiceOver = ReadReference<AudioAddressable>(record, "voiceOver"))
        PrependClip<AudioClipModel>(voiceOver);
}

AudioContent::AudioContent(const Record& record, ItemForm form)
    : ContentData(record, form), _audio(ReadReference<AudioAddressable>(record, "audio"))
{
    if (_audio)
        PrependClip<AudioClipModel>(_audio);
}

ImageContent::ImageContent(const Record& record, ItemForm form)
    : ContentData(record, form), _imageAsset(record.File("imageAsset"))
{
    if (!_imageAsset.isEmpty())
        PrependClip<ImageClipModel>(_imageAsset);
}

VideoContent::VideoContent(const Record& record, ItemForm form)
    : ContentData(record, form), _videoAsset(record.File("videoAsset"))
{
    if (!_videoAsset.isEmpty())
        PrependClip<VideoClipModel>(_videoAsset);
}

RenderContent::RenderContent(const Record& record, ItemForm form) : ContentData(record, form)
{
    // Without this entry `_clip` stays empty and the item gets no render clip. The clip model
    // keeps a copy of its own.
    if (const auto clip = record.Child("clip")) {
        _clip = {clip->Text("asset"), clip->Choice<Content::RenderClip::Type>("type", {"StillImage", "Animation"}),
                 clip->Flag("loop", true)};
        PrependClip<RenderClipModel>(*_clip);
    }
}

HotspotContent::HotspotContent(const Record& record, ItemForm form)
    : ContentData(record, form), _hotspot(ReadReference<HotspotAddressable>(record, "hotspot")),
      _hasContent(record.Flag("hasContent", false))
{
    // The map is required, while the slot beside it is optional. `hasContent` is read by itself
    // and not worked out from the slot.
    if (!_hotspot)
        record.Fail("hotspot", "expected the path of a map");
    if (const auto slot = record.Child("content"))
        _content = Content::ContentReference(*slot);
}

ClusterData::ClusterData(const Record& record, ItemForm form)
    : ContentData(record, form), _icon(record.File("icon")), _status(record.Text("status")),
      _cause(record.Text("cause"))
{
    // The table sends both forms here, so the form has to be checked in the constructor.
    if (form == ItemForm::Asset)
        record.Fail("kind", "a warning lamp is written inline");
}

HtmlContent::HtmlContent(QString name, QString title, QString id, QString description)
    : ContentData(std::move(name), std::move(id), std::move(title), std::move(description))
{}

QString HtmlContent::GetHtmlPath() const
{
    // Trimming serves the test only, and the id goes into the address as written. Name "brakes"
    // with id "abs" gives "Catalogue/brakes.html#abs"; with an id of blanks it gives
    // "Catalogue/brakes.html".
    return PageAddress(ContentName(), ContentID(), !ContentID().trimmed().isEmpty());
}

QString HtmlContentAsset::GetHtmlPath() const
{
    return PageAddress(ContentName(), ContentID(), !ContentID().isNull());
}

Engine::Task<std::shared_ptr<AudioClip>> IAudioContent::GetAsset() const
{
    // This is no coroutine, so the error is thrown at the call itself and not when the task is
    // awaited.
    if (!AudioAsset())
        throw Engine::Error(QString("The item '%1' has no sound.").arg(ContentName()));
    return AudioAsset()->LoadContent();
}

std::shared_ptr<ContentDataAsset> ContentDataAsset::Read(Engine::Assets& assets, const QString& key)
{
    // A map's slot can name an item again, so the files may form a ring.
    static QStringList beingRead;
    const QString file = "Items/" + key + ".json";
    // If reading "a" leads to "b" and that to "a" again, the list holds [a, b] and the second "a"
    // throws. The check comes before the append, so a refused key leaves the list as it was.
    if (beingRead.contains(key))
        throw Engine::Error(file + ": the item contains itself");
    beingRead.append(key);
    // Runs on a throw too; otherwise a failed item would count as its own ancestor at the next
    // try. Nested reads end in reverse order, so the last key is this call's.
    const Engine::Finally done([] { beingRead.removeLast(); });

    auto asset = std::make_shared<ContentDataAsset>();
    asset->item = ReadItem(Record::Read(assets, file), ItemForm::Asset);
    return asset;
}

ContentReference::ContentReference(const Record& record)
    : _hasPublished(record.Flag("hasPublished", true)), _hasSearchIndex(record.Flag("hasSearchIndex", false)),
      _isAsset(!record.Text("contentAsset").isNull()), _assetKey(record.Text("contentAsset"))
{
    // The presence of the key decides, not whether the file is found: with a key, an inline item
    // in the same slot is ignored.
    if (_isAsset)
        _contentAsset = record.Pack().Find<ContentDataAsset>(_assetKey);
    else if (const auto item = record.Child("content"))
        _content = ReadItem(*item, ItemForm::Inline);
}

std::shared_ptr<IContentData> ContentReference::Content() const
{
    // Null here means that the asset was not found; there is no fallback to an inline item.
    if (_isAsset)
        return _contentAsset ? _contentAsset->item : nullptr;
    return _content;
}

QString ContentReference::ContentName() const
{
    // Needs no loaded item, so the slot keeps its name even when `Content` gives null.
    if (_isAsset)
        return _assetKey;
    return _content ? _content->ContentName() : QString();
}

} // namespace Content
