/*
 * Keeps the trail of shown maps as a stack whose last entry is the map on show.
 */
#include "ModelScene/Hotspots/HotspotHistory.h"

#include "Content/Model/ContentHolder.h"
#include "Content/Model/ContentKinds.h"

namespace ModelScene {

// `Content` is declared before `ContentHolder`, so it reads `holder` before the move empties it.
HotspotItem::HotspotItem(std::shared_ptr<::Content::IContentHolder> holder, QObject* parent)
    : Content(std::dynamic_pointer_cast<::Content::IHotspotContent>(holder->GetFirstContent())),
      ContentHolder(std::move(holder)), Parent(Content ? parent : nullptr)
{}

void HotspotHistoryController::HandleHistory(const HotspotItem& item)
{
    // After A, B, C, showing A again leaves only A: `base()` points one past the match, so the
    // match itself stays.
    const auto earlier = std::find(_contentHistory.rbegin(), _contentHistory.rend(), item);
    if (earlier == _contentHistory.rend())
        _contentHistory.push_back(item);
    else
        _contentHistory.erase(earlier.base(), _contentHistory.end());
}

HotspotItem HotspotHistoryController::BackContent()
{
    _contentHistory.pop_back();
    return _contentHistory.back();
}

} // namespace ModelScene
