#pragma once

#include "Content/Model/ContentData.h"

namespace Content {

/// An item whose medium is a sound.
class IAudioContent : public virtual IContentData {
public:
    virtual std::shared_ptr<AudioAddressable> AudioAsset() const = 0;

    /// The sound, once it has loaded. A sound that fails is logged and passed on.
    Engine::Task<std::shared_ptr<AudioClip>> GetAsset() const;
};

/// An item whose medium is a picture.
class IImageContent : public virtual IContentData {
public:
    virtual QUrl ImageAsset() const = 0;
};

/// An item whose medium is a video.
class IVideoContent : public virtual IContentData {
public:
    virtual QUrl VideoAsset() const = 0;
};

/// An item that is shown on the car.
class IRenderContent : public virtual IContentData {
public:
    virtual std::optional<Content::RenderClip> RenderClip() const = 0;
};

/// An item that is a hotspot map, optionally with another item beside it.
class IHotspotContent : public virtual IContentData {
public:
    /// The map's template.
    virtual std::shared_ptr<HotspotAddressable> Hotspot() const = 0;
    virtual const Content::ContentReference& ContentReference() const = 0;
    virtual bool HasContent() const = 0;
};

/// What is told about a warning lamp beyond its title and description.
class IClusterData {
public:
    virtual ~IClusterData() = default;
    virtual QString Cause() const = 0;
    virtual QString Status() const = 0;
};

class AudioContent : public ContentData, public IAudioContent {
public:
    AudioContent(const Record& record, ItemForm form);
    std::shared_ptr<AudioAddressable> AudioAsset() const override { return _audio; }

private:
    std::shared_ptr<AudioAddressable> _audio;
};

class ImageContent : public ContentData, public IImageContent {
public:
    ImageContent(const Record& record, ItemForm form);
    QUrl ImageAsset() const override { return _imageAsset; }

private:
    QUrl _imageAsset;
};

class VideoContent : public ContentData, public IVideoContent {
public:
    VideoContent(const Record& record, ItemForm form);
    QUrl VideoAsset() const override { return _videoAsset; }

private:
    QUrl _videoAsset;
};

class RenderContent : public ContentData, public IRenderContent {
public:
    RenderContent(const Record& record, ItemForm form);
    std::optional<Content::RenderClip> RenderClip() const override { return _clip; }

private:
    std::optional<Content::RenderClip> _clip;
};

class HotspotContent : public ContentData, public IHotspotContent {
public:
    HotspotContent(const Record& record, ItemForm form);
    std::shared_ptr<HotspotAddressable> Hotspot() const override { return _hotspot; }
    const Content::ContentReference& ContentReference() const override { return _content; }
    bool HasContent() const override { return _hasContent; }

private:
    std::shared_ptr<HotspotAddressable> _hotspot;
    bool _hasContent;
    Content::ContentReference _content;
};

/// A warning lamp.
class ClusterData : public ContentData, public IClusterData {
public:
    ClusterData(const Record& record, ItemForm form);
    QUrl Icon() const { return _icon; }
    QString Cause() const override { return _cause; }
    QString Status() const override { return _status; }

private:
    QUrl _icon;
    QString _status;
    QString _cause;
};

/// A chapter of the manual: its name is that of a page of the catalogue, its id an anchor in that page. An id that is
/// blank names no anchor.
class HtmlContent : public ContentData {
public:
    HtmlContent(QString name, QString title, QString id, QString description);
    HtmlContent(const Record& record, ItemForm form) : ContentData(record, form) {}

    /// The page's address, relative to the pack.
    virtual QString GetHtmlPath() const;
};

// The kinds as written in files of their own, in `Items/`, where `contentName` and `contentID` stand for `name` and
// `id`. A warning lamp is written inline only.

class AudioContentAsset : public AudioContent {
public:
    using AudioContent::AudioContent;
};

class ImageContentAsset : public ImageContent {
public:
    using ImageContent::ImageContent;
};

class VideoContentAsset : public VideoContent {
public:
    using VideoContent::VideoContent;
};

class RenderContentAsset : public RenderContent {
public:
    using RenderContent::RenderContent;
};

class HotspotContentAsset : public HotspotContent {
public:
    using HotspotContent::HotspotContent;
};

/// A chapter in a file of its own. Only a missing id names no anchor, so an empty one leaves the address ending in '#'.
class HtmlContentAsset : public HtmlContent {
public:
    using HtmlContent::HtmlContent;

    QString GetHtmlPath() const override;
};

} // namespace Content
