#pragma once

#include "Content/Model/ContentHolder.h"
#include "Shell/Pages/Page.h"

namespace Content {

/// What a content page is opened with.
class IContentModel : public Shell::PageData {
public:
    /// An item or a holder.
    virtual std::shared_ptr<IContent> Content() const = 0;

    /// Where to start among the items that are shown.
    virtual int ContentIndex() const = 0;
};

class ContentModel : public IContentModel {
public:
    ContentModel(std::shared_ptr<IContent> content, int contentIndex)
        : _content(std::move(content)), _contentIndex(contentIndex)
    {}

    std::shared_ptr<IContent> Content() const override { return _content; }
    int ContentIndex() const override { return _contentIndex; }

private:
    std::shared_ptr<IContent> _content;
    int _contentIndex;
};

/// The model of a page that was opened from a hotspot.
class HotspotContentModel : public ContentModel {
public:
    HotspotContentModel(std::shared_ptr<IContentHolder> contentHolder, std::function<void()> onClose)
        : HotspotContentModel(std::move(contentHolder), 0, std::move(onClose))
    {}
    HotspotContentModel(std::shared_ptr<IContentHolder> contentHolder, int contentIndex, std::function<void()> onClose)
        : ContentModel(std::move(contentHolder), contentIndex), OnClose(std::move(onClose))
    {}

    /// Runs whenever the page closes. The page outlives the hotspot's scene, so capture a `Ref` and test it.
    const std::function<void()> OnClose;
};

} // namespace Content
