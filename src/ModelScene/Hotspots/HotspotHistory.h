#pragma once

#include <QObject>
#include <QPointer>

#include <memory>
#include <vector>

namespace Content {
class IContentHolder;
class IHotspotContent;
} // namespace Content

namespace ModelScene {

/// Identifies a shown map: its hotspot content and the item or node under which it is shown.
struct HotspotItem {
    HotspotItem() = default;
    /// Stands for nothing, with neither `Content` nor `Parent`, unless the holder's first content is a map.
    HotspotItem(std::shared_ptr<::Content::IContentHolder> holder, QObject* parent);

    bool operator==(const HotspotItem& other) const { return Content == other.Content && Parent == other.Parent; }

    std::shared_ptr<::Content::IHotspotContent> Content;
    std::shared_ptr<::Content::IContentHolder> ContentHolder;
    QPointer<QObject> Parent;
};

/// The maps that were shown, for stepping back.
class HotspotHistoryController {
public:
    /// Records that `item` is being shown. Returning to an earlier map forgets everything that was opened after it.
    void HandleHistory(const HotspotItem& item);

    bool HasBackContent() const { return _contentHistory.size() > 1; }

    /// Forgets the last map and gives the one before it, which must exist.
    HotspotItem BackContent();

    void Reset() { _contentHistory.clear(); }

private:
    std::vector<HotspotItem> _contentHistory;
};

} // namespace ModelScene
