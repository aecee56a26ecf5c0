#pragma once

#include "Content/Collection/ContentCollectionView.h"
#include "Content/Collection/ContentFactory.h"

namespace Content {

/// Opens the items of a content model in a view, and steps through them when the view asks. Pair each `Open` with a
/// `Close`.
class ContentCollectionController : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Content::ContentFactory* contentFactory MEMBER contentFactory)
    Q_PROPERTY(Content::ContentCollectionView* contentView MEMBER contentView)

public:
    void Open(const IContentModel& contentModel);

    /// Does nothing while nothing is open.
    void Close();

private:
    void ShowNext();
    void ShowPrevious();

    ContentFactory* contentFactory = nullptr;
    ContentCollectionView* contentView = nullptr;
    int _currentIndex = 0;
    int _count = 0;
    Engine::Subscriptions _whileOpen;
};

} // namespace Content
